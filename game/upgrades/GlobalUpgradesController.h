#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/upgrades/AbstactGlobalUpgrade.h"
#include "game/upgrades/GlobalUpgradeType.h"
#include "game/upgrades/GlobalUpgradesDatabase.h"

namespace Veltrane {

// The upgrades bought with resources that raise the player's abilities for
// every world. It registers the database's upgrades by type; buying them,
// their save records and the upgrades page join it later.
class GlobalUpgradesController : public engine::Component {
public:
    static engine::Ref<GlobalUpgradesController> instance;

    // Set on the component.
    GlobalUpgradesDatabase* upgradesDatabase = nullptr;

    virtual void Initialise();
    bool IsInitialised() const { return isInitialised; }

    // The registered upgrade of the type, or null with an error line.
    static AbstactGlobalUpgrade* GetUpgradeByType(GlobalUpgradeType type);
    template <class T>
    static T* GetUpgrade(GlobalUpgradeType type) {
        return dynamic_cast<T*>(GetUpgradeByType(type));
    }
    static const std::vector<AbstactGlobalUpgrade*>& ActiveUpgrades() { return activeUpgrades; }

    static void Reset();

private:
    bool isInitialised = false;

    static std::vector<AbstactGlobalUpgrade*> activeUpgrades;
    static std::map<GlobalUpgradeType, AbstactGlobalUpgrade*> activeUpgradesLink;
};

}  // namespace Veltrane
