/*
 * Shows a resource list as a row of pooled indicators, or an empty label with the capacity. The
 * first canvas to wake with a prefab builds the static pool, and the others draw from it. SetData
 * rebuilds the row from scratch on each call, and Reset drops the pool so that a later wake can
 * build a new one.
 */
#include "game/buildings/HorizontalStorageCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/ResetRegistry.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/core/pools/Pool.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/pools/PoolSettings.h"

namespace Veltrane {

std::shared_ptr<Pool> HorizontalStorageCanvas::indicatorsPool;

void HorizontalStorageCanvas::Reset() { indicatorsPool.reset(); }

void HorizontalStorageCanvas::OnWake() {
    WorldSpaceCanvas::OnWake();
    // Canvases that wake once the pool exists leave it alone, so its objects come from the first
    // canvas's prefab, not from their own.
    if (!indicatorsPool && resourceIndicatorPrefab)
        indicatorsPool =
            std::make_shared<Pool>(PoolSettings(resourceIndicatorPrefab->name(), resourceIndicatorPrefab.get(),
                                                kPoolSize, true, PoolManager::ObjectsContainerTransform()));
}

std::vector<SimpleResourceIndicator*> HorizontalStorageCanvas::Indicators() const {
    std::vector<SimpleResourceIndicator*> live;
    for (const auto& indicator : indicators)
        if (indicator) live.push_back(indicator.get());
    return live;
}

void HorizontalStorageCanvas::ClearIndicators() {
    for (const auto& indicator : indicators)
        if (indicator) indicator->Clear();
    indicators.clear();
}

void HorizontalStorageCanvas::SetData(const ResourcesList* list, int capacity) {
    ClearIndicators();
    const bool empty = list == nullptr || list->empty();
    if (!empty && indicatorsPool) {
        for (const Resource& entry : *list) {
            engine::GameObject* object = indicatorsPool->GetPooledObject(true);
            auto* indicator = object != nullptr ? object->GetComponent<SimpleResourceIndicator>() : nullptr;
            // An entry that gets no object, or one without the component, is skipped; the rest of
            // the row still fills.
            if (indicator == nullptr) continue;
            indicator->Assign(indicatorsContainer ? indicatorsContainer.get() : transform());
            indicator->SetData(entry);
            indicators.emplace_back(indicator);
        }
    }
    if (emptyStorageIndicator) emptyStorageIndicator->SetActive(empty);
    // A capacity of 20 gives "0/20"; while there are entries the text is left as it was.
    if (empty && emptyStorageText) emptyStorageText->setText(engine::Format(kEmptyFormat, capacity));
}

namespace {

const engine::ResetHook kResetHook{"HorizontalStorageCanvas", &HorizontalStorageCanvas::Reset, {&PoolManager::Reset}};

}  // namespace

}  // namespace Veltrane
