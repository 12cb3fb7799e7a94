/*
 * Follows the converter's result storage and shows a pooled object of the first resource in it.
 * OnWake finds the converter on the same object, OnEnable subscribes to its result storage, and
 * each change rebuilds the preview from scratch. An empty storage, or a resource without a drop
 * pool, leaves nothing shown.
 */
#include "game/production/FoodConverterAnimation.h"

#include "game/core/currencies/CurrenciesController.h"
#include "game/core/currencies/Currency.h"
#include "game/core/currencies/CurrencyData.h"
#include "game/core/pools/Pool.h"
#include "game/drops/ResourceDropBehavior.h"
#include "game/production/ResourceConverterBuildingBehavior.h"
#include "game/storages/SimpleResourceStorageBehavior.h"

namespace Veltrane {

void FoodConverterAnimation::OnWake() { converter = GetComponent<ResourceConverterBuildingBehavior>(); }

void FoodConverterAnimation::OnEnable() {
    SimpleResourceStorageBehavior* results = converter ? converter->OutStorage() : nullptr;
    if (results == nullptr) return;
    // Remembered so that OnDisable unsubscribes from this very storage, whatever the converter
    // returns by then.
    subscribedStorage = results;
    resultsChanged = results->OnResourcesChanged.Add(this, [this] { OnResultsChanged(); });
}

void FoodConverterAnimation::OnDisable() {
    if (SimpleResourceStorageBehavior* results = subscribedStorage.get())
        results->OnResourcesChanged.Remove(resultsChanged);
    subscribedStorage = nullptr;
}

void FoodConverterAnimation::HidePreview() {
    // The object came from a pool, so it is switched off rather than destroyed.
    if (engine::GameObject* shown = resultPreview.get()) shown->SetActive(false);
    resultPreview = nullptr;
}

void FoodConverterAnimation::OnResultsChanged() {
    const SimpleResourceStorageBehavior* results = subscribedStorage.get();
    // Hidden before the checks, so every early return below leaves no stale preview behind.
    HidePreview();
    if (results == nullptr || results->IsEmpty() || !CurrenciesController::IsInitialised()) return;
    // Taking the front entry relies on the emptiness check above.
    Currency* currency = CurrenciesController::GetCurrency(results->Storage().front().currency);
    Pool* pool = currency != nullptr ? currency->Data().DropResPool() : nullptr;
    engine::GameObject* preview = pool != nullptr ? pool->GetPooledObject(true) : nullptr;
    if (preview == nullptr) return;
    const ResourceDropBehavior* drop = preview->GetComponent<ResourceDropBehavior>();
    const float rise = drop != nullptr ? drop->VerticalOffset() : 0.0f;
    const engine::Vector3 at =
        resultPreviewSpawnPosition ? resultPreviewSpawnPosition->position() : transform()->position();
    // The drop's own vertical offset is added to the spawn point: a point at height 1 with an
    // offset of 0.5 puts the preview at 1.5.
    preview->transform()->setPosition(at + engine::Vector3(0.0f, rise, 0.0f));
    preview->transform()->setLocalScale(engine::Vector3::one());
    preview->transform()->setLocalEulerAngles(resultPreviewRotation);
    resultPreview = preview;
}

}  // namespace Veltrane
