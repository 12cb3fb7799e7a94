/*
 * Fills a fixed grid with pooled objects and empties it again from the end. OnWake must run first:
 * it measures the grid, sets the capacity and finds the pool, without which adding does nothing.
 * An object's index in the active list is its grid slot, so adding at the back and removing from
 * the back keeps the stack free of gaps.
 */
#include "game/storages/ResourcePileBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/currencies/Currency.h"
#include "game/core/currencies/CurrencyData.h"
#include "game/core/pools/Pool.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TransformTweenCases.h"

namespace Veltrane {

void ResourcePileBehaviour::OnWake() {
    // There is one gap fewer than there are elements: 3 rows of size 1 with an offset of 0.5
    // measure 3 + 1 = 4.
    rowSize = elementSize.x * static_cast<float>(rows) + elementsOffset.x * static_cast<float>(rows - 1);
    columnSize = elementSize.z * static_cast<float>(columns) + elementsOffset.z * static_cast<float>(columns - 1);
    pileCapacity = rows * columns * layers;
    Currency* currency =
        CurrenciesController::IsInitialised() ? CurrenciesController::GetCurrency(currencyToVisualise) : nullptr;
    if (currency != nullptr) currencyObjectsPool = currency->Data().flyingResPool;
    isActive = currencyObjectsPool != nullptr;
    if (!isActive)
        engine::Log::Warning("[Pile]: " + gameObject()->name() + " has no objects to show " +
                             ToString(currencyToVisualise));
}

// Fills a layer column by column, then row by row, before going up. With 2 rows, 3 columns, size 1
// and no offset, index 7 gives layer 1, row 0, column 1, and so the position (-0.5, 1.5, 0). The
// centring uses the sizes measured in OnWake.
engine::Vector3 ResourcePileBehaviour::GetElementLocalPosition(int index) const {
    const int perLayer = rows * columns;
    if (perLayer <= 0) return engine::Vector3::zero();
    const int layer = index / perLayer;
    const int rest = index % perLayer;
    const int row = rest / columns;
    const int column = rest % columns;
    return {elementSize.x / 2.0f + static_cast<float>(row) * (elementSize.x + elementsOffset.x) - rowSize / 2.0f,
            elementSize.y / 2.0f + static_cast<float>(layer) * (elementSize.y + elementsOffset.y),
            elementSize.z / 2.0f + static_cast<float>(column) * (elementSize.z + elementsOffset.z) - columnSize / 2.0f};
}

void ResourcePileBehaviour::AddResources(int amount) {
    if (!currencyObjectsPool) return;
    for (int i = 0; i < amount; ++i) {
        if (ObjectsCount() >= pileCapacity) return;
        engine::GameObject* object = currencyObjectsPool->GetPooledObject(true);
        if (object == nullptr) return;
        engine::Transform* placed = object->transform();
        // A reused object still has the pose and scale of its last use, such as the zero scale
        // RemoveResources leaves, so all of it is reset before placing.
        placed->setLocalPosition(engine::Vector3::zero());
        placed->setLocalRotation(engine::Quaternion::identity());
        placed->setLocalScale(engine::Vector3::one());
        // The grid keeps to the world axes: the offset is not turned with the pile.
        placed->setPosition(transform()->position() + GetElementLocalPosition(ObjectsCount()));
        placed->setEulerAngles(resourceRotation);
        // The tween starts from nothing and grows to the configured scale.
        placed->setLocalScale(engine::Vector3::zero());
        TransformTweenCases::DOScale(placed, resourceScale, kScaleDuration, kStagger * static_cast<float>(i))
            ->SetEasing(Ease::Type::BackOut);
        // Appended only after placing, because the count before this line is the new object's own
        // slot.
        activeObjets.emplace_back(placed);
    }
}

void ResourcePileBehaviour::RemoveResources(int amount) {
    for (int i = 0; i < amount && !activeObjets.empty(); ++i) {
        engine::Ref<engine::Transform> taken = activeObjets.back();
        // The slot is free at once, while the object is still shrinking, so ObjectsCount() drops
        // before the tween ends.
        activeObjets.pop_back();
        engine::Transform* object = taken.get();
        // An object that no longer exists still uses up one of the requested removals.
        if (object == nullptr) continue;
        TransformTweenCases::DOScale(object, engine::Vector3::zero(), kScaleDuration, kStagger * static_cast<float>(i))
            ->SetEasing(Ease::Type::SineIn)
            ->OnComplete([taken] {
                // The reference is asked again here because the object may be gone by the time the
                // tween ends.
                if (engine::Transform* done = taken.get()) done->gameObject()->SetActive(false);
            });
    }
}

// Works without a tween. Objects already taken off by RemoveResources are no longer in the list
// and are left to their own tweens.
void ResourcePileBehaviour::Unload() {
    for (engine::Ref<engine::Transform>& object : activeObjets)
        if (object) object->gameObject()->SetActive(false);
    activeObjets.clear();
}

engine::Transform* ResourcePileBehaviour::Object(int index) const {
    if (index < 0 || index >= ObjectsCount()) return nullptr;
    return activeObjets[static_cast<std::size_t>(index)].get();
}

}  // namespace Veltrane
