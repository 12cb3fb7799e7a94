#include "game/missions/UpgradeMission.h"

#include "game/core/ui/UIController.h"
#include "game/pages/UIGame.h"
#include "game/upgrades/AbstactGlobalUpgrade.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "game/upgrades/GlobalUpgradesEventsHandler.h"

namespace Veltrane {

void UpgradeMission::Initialise() {
    Mission::Initialise();
    MissionSave::Bind(save, *this);
    if (upgradeType == UpgradeType::Global) upgrade = GlobalUpgradesController::GetUpgradeByType(globalUpgradeType);
}

void UpgradeMission::Activate() {
    Mission::Activate();
    isDirty = true;
    // An upgrade that is not registered cannot be compared: the mission starts
    // and waits for good rather than reading a missing upgrade.
    if (!upgrade || upgrade->UpgradeLevel() < upgradeLevel)
        StartMission();
    else
        FinishMission();

    if (upgradedSubscription) GlobalUpgradesEventsHandler::OnUpgraded.Remove(upgradedSubscription);
    if (upgradeType == UpgradeType::Global) {
        upgradedSubscription = GlobalUpgradesEventsHandler::OnUpgraded.Add(
            this, [this](GlobalUpgradeType type, AbstactGlobalUpgrade* upgraded) { OnGlobalUpgraded(type, upgraded); });
    }
    SetHighlights(true);
}

void UpgradeMission::OnGlobalUpgraded(GlobalUpgradeType type, AbstactGlobalUpgrade* upgraded) {
    if (type != globalUpgradeType || upgraded == nullptr || upgraded->UpgradeLevel() < upgradeLevel) return;
    FinishMission();
}

void UpgradeMission::SetHighlights(bool on) {
    if (highlightTheUIButton) {
        if (UIGame* page = UIController::GetPage<UIGame>()) {
            if (on)
                page->HighlightUpgradesButton();
            else
                page->StopUpgradesButtonHighlight();
        }
    }
    if (on && highlightInTheList && upgrade) upgrade->SetIsHighlighted(true);
    if (!on && upgrade) upgrade->SetIsHighlighted(false);
}

void UpgradeMission::Deactivate() {
    Mission::Deactivate();
    if (upgradedSubscription) GlobalUpgradesEventsHandler::OnUpgraded.Remove(upgradedSubscription);
    upgradedSubscription = {};
    SetHighlights(false);
}

float UpgradeMission::GetProgress() const {
    if (!upgrade) return 0.0f;
    return upgrade->UpgradeLevel() < upgradeLevel ? 0.0f : 1.0f;
}

}  // namespace Veltrane
