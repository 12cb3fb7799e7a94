/*
 * Implements the part of a global upgrade that does not depend on its stage type: subclasses
 * supply stages through StageBase, and the position is read and written through Save.
 */
#include "game/upgrades/AbstactGlobalUpgrade.h"

#include "game/upgrades/GlobalUpgradeStage.h"
#include "game/upgrades/GlobalUpgradesEventsHandler.h"

namespace Veltrane {

Resource AbstactGlobalUpgrade::GetUpgradeCost(int stageId) const {
    // A negative index or a missing stage yields a price of 0.
    const GlobalUpgradeStage* stage = stageId >= 0 ? StageBase(stageId) : nullptr;
    if (stage == nullptr) return Resource(static_cast<CurrencyType>(0), 0);
    return Resource(stage->currencyType, stage->price);
}

engine::Sprite* AbstactGlobalUpgrade::GetPreviewImage(int stageId) const {
    const GlobalUpgradeStage* stage = StageBase(stageId);
    return stage != nullptr ? stage->previewSprite : nullptr;
}

void AbstactGlobalUpgrade::SetSave(SaveRecord<UpgradeSavableObject> record) { save = std::move(record); }

UpgradeSavableObject& AbstactGlobalUpgrade::Save() const {
    // Decided afresh on each call. A position written to ownSave earlier is not copied into the
    // record once a store is loaded.
    if (save.IsBound() && SaveController::IsSaveLoaded())
        if (UpgradeSavableObject* record = save.get()) return *record;
    return ownSave;
}

void AbstactGlobalUpgrade::InvokeOnUpgraded() {
    GlobalUpgradesEventsHandler::InvokeOnUpgraded(globalUpgradeType, this);
    if (OnUpgraded.IsSet()) OnUpgraded.Invoke();
}

void AbstactGlobalUpgrade::ResetUpgrade() {
    Save().upgradeIndex = 0;
    InvokeOnUpgraded();
}

void AbstactGlobalUpgrade::TestMaxUpgrade() {
    // With five stages this writes index 4, for which IsMaxedOut holds.
    Save().upgradeIndex = UpgradesCount() - 1;
    InvokeOnUpgraded();
}

}  // namespace Veltrane
