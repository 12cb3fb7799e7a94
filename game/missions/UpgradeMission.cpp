/*
 * Finishes a mission once the followed upgrade has reached upgradeLevel. Activation compares the
 * level at once, then listens either to the event shared by the global upgrades or to the
 * building's own. Both handlers end in FinishIfReached, which lets nothing but an active mission
 * finish. Initialise has to run before Activate for a global upgrade, since it resolves the
 * reference that Upgrade() returns.
 */
#include "game/missions/UpgradeMission.h"

#include "engine/core/Transform.h"
#include "game/core/ui/UIController.h"
#include "game/pages/UIGame.h"
#include "game/upgrades/AbstactGlobalUpgrade.h"
#include "game/upgrades/AbstractLocalUpgrade.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "game/upgrades/GlobalUpgradesEventsHandler.h"

namespace Veltrane {

void UpgradeMission::Initialise() {
    Mission::Initialise();
    MissionSave::Bind(save, *this);
    // A local upgrade needs no lookup, as its reference is set on the component.
    if (upgradeType == UpgradeType::Global)
        globalUpgrade = GlobalUpgradesController::GetUpgradeByType(globalUpgradeType);
}

IUpgrade* UpgradeMission::Upgrade() const {
    if (upgradeType == UpgradeType::Local) return localUpgrade.get();
    return globalUpgrade.get();
}

void UpgradeMission::Activate() {
    Mission::Activate();
    isDirty = true;
    // An upgrade that is not registered cannot be compared: the mission starts
    // and waits for good rather than reading a missing upgrade.
    IUpgrade* upgrade = Upgrade();
    // With upgradeLevel 2, an upgrade at level 1 starts the mission, while one already at level 2
    // or 3 finishes it on the spot.
    if (upgrade == nullptr || upgrade->UpgradeLevel() < upgradeLevel)
        StartMission();
    else
        FinishMission();

    // A second activation without a Deactivate in between would otherwise leave two listeners
    // behind.
    Unsubscribe();
    if (upgradeType == UpgradeType::Global) {
        upgradedSubscription = GlobalUpgradesEventsHandler::OnUpgraded.Add(
            this, [this](GlobalUpgradeType type, AbstactGlobalUpgrade* upgraded) { OnGlobalUpgraded(type, upgraded); });
    } else if (AbstractLocalUpgrade* local = localUpgrade.get()) {
        engine::Ref<UpgradeMission> self = this;
        // The handler is registered with this mission as owner, and Unsubscribe removes it by that
        // owner instead of by a stored subscription.
        local->OnUpgraded.Add(this, [self] {
            if (self) self->OnLocalUpgraded();
        });
        listensToLocalUpgrade = true;
    }
    SetHighlights(true);
}

void UpgradeMission::OnGlobalUpgraded(GlobalUpgradeType type, AbstactGlobalUpgrade* upgraded) {
    // The event reports every global upgrade, so other types have to be filtered out here.
    if (type != globalUpgradeType || upgraded == nullptr) return;
    FinishIfReached(*upgraded);
}

void UpgradeMission::OnLocalUpgraded() {
    if (AbstractLocalUpgrade* local = localUpgrade.get()) FinishIfReached(*local);
}

void UpgradeMission::FinishIfReached(const IUpgrade& upgraded) {
    // A mission that finished at its activation keeps listening until the
    // next one starts; a later purchase must not finish it again (a second
    // claim, or a collected mission sent back to finished).
    if (missionStage != Stage::Active || upgraded.UpgradeLevel() < upgradeLevel) return;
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
    IUpgrade* upgrade = Upgrade();
    if (on && highlightInTheList && upgrade != nullptr) upgrade->SetIsHighlighted(true);
    // Switching off clears the upgrade's highlight whatever highlightInTheList says; switching on
    // respects that setting.
    if (!on && upgrade != nullptr) upgrade->SetIsHighlighted(false);
}

void UpgradeMission::Unsubscribe() {
    if (upgradedSubscription) GlobalUpgradesEventsHandler::OnUpgraded.Remove(upgradedSubscription);
    upgradedSubscription = {};
    if (listensToLocalUpgrade)
        if (AbstractLocalUpgrade* local = localUpgrade.get()) local->OnUpgraded.RemoveOwner(this);
    listensToLocalUpgrade = false;
}

void UpgradeMission::Deactivate() {
    Mission::Deactivate();
    Unsubscribe();
    SetHighlights(false);
}

float UpgradeMission::GetProgress() const {
    const IUpgrade* upgrade = Upgrade();
    if (upgrade == nullptr) return 0.0f;
    // There is no partial progress: level 2 on the way to level 4 still reads 0.
    return upgrade->UpgradeLevel() < upgradeLevel ? 0.0f : 1.0f;
}

engine::Vector3 UpgradeMission::GetDefaultPreviewPosition() const {
    // Without its building a local mission falls back to the base class's position.
    if (upgradeType == UpgradeType::Local)
        if (const AbstractLocalUpgrade* local = localUpgrade.get()) return local->transform()->position();
    return Mission::GetDefaultPreviewPosition();
}

}  // namespace Veltrane
