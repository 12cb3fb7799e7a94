#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/save/SaveRecord.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionSave.h"
#include "game/upgrades/GlobalUpgradeType.h"
#include "game/upgrades/UpgradeType.h"

namespace Veltrane {

class AbstactGlobalUpgrade;
class AbstractLocalUpgrade;
class IUpgrade;

// Waits for an upgrade, one of the player's or a building's, to reach a level.
class UpgradeMission final : public Mission {
public:
    class Save : public MissionSave {};

    // Set on the component.
    Veltrane::UpgradeType upgradeType = Veltrane::UpgradeType::Global;
    GlobalUpgradeType globalUpgradeType = GlobalUpgradeType::None;
    engine::Ref<AbstractLocalUpgrade> localUpgrade;
    int upgradeLevel = 2;
    bool highlightInTheList = false;
    bool highlightTheUIButton = false;

    // The upgrade followed: the registered global one of the type, or the
    // building's own; none while unresolved.
    IUpgrade* Upgrade() const;

    MissionUICase::Type MissionUIType() const override { return MissionUICase::Type::Task; }
    const char* SaveClassName() const override { return "Veltrane.UpgradeMission"; }
    void Initialise() override;
    void Activate() override;
    void Deactivate() override;
    float GetProgress() const override;
    engine::Vector3 GetDefaultPreviewPosition() const override;

protected:
    MissionSave* LinkedSave() const override { return save.get(); }

private:
    void OnGlobalUpgraded(GlobalUpgradeType type, AbstactGlobalUpgrade* upgraded);
    void OnLocalUpgraded();
    void FinishIfReached(const IUpgrade& upgraded);
    void Unsubscribe();
    void SetHighlights(bool on);

    SaveRecord<Save> save;
    engine::Ref<AbstactGlobalUpgrade> globalUpgrade;
    engine::Subscription upgradedSubscription;
    bool listensToLocalUpgrade = false;
};

}  // namespace Veltrane
