#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/upgrades/IUpgrade.h"

namespace Veltrane {

// Opens the upgrades page beside a building: with the building's own
// upgrades when it was given any, else the main page.
class UpgradesTrigger : public engine::Component {
public:
    // Appends, once: a building that initialises again registers the same
    // upgrades again.
    virtual void RegisterUpgrade(IUpgrade* upgrade);
    virtual void RegisterUpgrades(const std::vector<IUpgrade*>& list);
    virtual void ShowUpgradesPanel();

    bool IsLocalTrigger() const;
    std::vector<IUpgrade*> Upgrades() const;

protected:
    void OnWake() override {}

    std::vector<engine::Ref<IUpgrade>> upgrades;
};

}  // namespace Veltrane
