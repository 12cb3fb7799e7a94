/*
 * Builds pointer cases around pooled objects and drives them until each reports its target as
 * reached. The list, the pools and the holder are static and shared by all instances, while the
 * prefabs belong to the instance. Initialise has to come before registering, or the cases get no
 * object. Unload ends the pointers but keeps the pools, and Reset lets go of both.
 */
#include "game/navigation/DirecitonPointersController.h"

#include "game/core/pools/PoolSettings.h"

namespace Veltrane {

std::vector<std::shared_ptr<BaseDirectionPointerCase>> DirecitonPointersController::activePointers;
std::shared_ptr<Pool> DirecitonPointersController::arrowPointerPool;
std::shared_ptr<Pool> DirecitonPointersController::arrowLinePointerPool;
engine::Ref<engine::Transform> DirecitonPointersController::holder;

void DirecitonPointersController::Initialise(engine::Transform* holderTransform) {
    holder = holderTransform;
    // Cleared first, so a missing prefab leaves no pool instead of one from an earlier call.
    arrowPointerPool.reset();
    arrowLinePointerPool.reset();
    if (arrowDirectionPointerPrefab)
        arrowPointerPool = std::make_shared<Pool>(
            PoolSettings(kArrowPoolName, arrowDirectionPointerPrefab.get(), kPoolSize, true, holderTransform));
    if (arrowsLineDirectionPointerPrefab)
        arrowLinePointerPool = std::make_shared<Pool>(
            PoolSettings(kArrowLinePoolName, arrowsLineDirectionPointerPrefab.get(), kPoolSize, true, holderTransform));
}

engine::GameObject* DirecitonPointersController::Take(const std::shared_ptr<Pool>& pool) {
    // Null is a valid result: the case is then created and listed without a visible object.
    return pool ? pool->GetPooledObject(false) : nullptr;
}

std::shared_ptr<ArrowPointerCase> DirecitonPointersController::RegisterArrowPointer(engine::Transform* parent,
                                                                                    engine::Vector3 target) {
    auto arrow = std::make_shared<ArrowPointerCase>(Take(arrowPointerPool), parent, target, holder.get());
    // The list and the caller share ownership, so a case dropped from the list lives on while the
    // caller holds it.
    activePointers.push_back(arrow);
    return arrow;
}

std::shared_ptr<ArrowLinePointerCase> DirecitonPointersController::RegisterArrowLinePointer(engine::Transform* parent,
                                                                                            engine::Vector3 target) {
    auto line = std::make_shared<ArrowLinePointerCase>(Take(arrowLinePointerPool), parent, target, holder.get());
    activePointers.push_back(line);
    return line;
}

void DirecitonPointersController::LateUpdate() {
    // By index: an update may register or disable pointers.
    for (size_t i = 0; i < activePointers.size();) {
        // The copied shared pointer keeps the case alive even if its own update changes the list.
        const std::shared_ptr<BaseDirectionPointerCase> pointer = activePointers[i];
        if (!pointer) {
            activePointers.erase(activePointers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        pointer->LateUpdate();
        if (pointer->IsTargetReached()) {
            // The index stays put because the next pointer moves into this slot: when the second
            // of three is erased at index 1, the third is handled next at index 1.
            activePointers.erase(activePointers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

void DirecitonPointersController::Unload() {
    // A pointer still hiding would otherwise finish later on an object the
    // pool has handed to the next world's pointer.
    const std::vector<std::shared_ptr<BaseDirectionPointerCase>> pointers = std::move(activePointers);
    activePointers.clear();
    for (const auto& pointer : pointers)
        if (pointer) pointer->Abandon();
    // The pools come after the Abandon calls, so an arrow has its scale back before its object can
    // be reused.
    if (arrowPointerPool) arrowPointerPool->ReturnToPoolEverything();
    if (arrowLinePointerPool) arrowLinePointerPool->ReturnToPoolEverything();
}

void DirecitonPointersController::Reset() {
    // No Abandon here: a case that nobody else holds leaves the proximity watch through its
    // destructor.
    activePointers.clear();
    arrowPointerPool.reset();
    arrowLinePointerPool.reset();
    holder.reset();
}

}  // namespace Veltrane
