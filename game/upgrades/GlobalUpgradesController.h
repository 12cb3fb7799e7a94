#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/upgrades/AbstactGlobalUpgrade.h"
#include "game/upgrades/GlobalUpgradeType.h"
#include "game/upgrades/GlobalUpgradesDatabase.h"
#include "game/upgrades/IUpgrade.h"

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

    // The buildings' own upgrades that the main upgrades page lists after the
    // global ones. A building registers each of its upgrades once, however
    // often it initialises, and takes them out again when it is destroyed.
    static void RegisterSimpleUpgrade(IUpgrade* upgrade);
    static void UnregisterSimpleUpgrade(IUpgrade* upgrade);
    // The living registered upgrades, in registration order.
    static std::vector<IUpgrade*> GlobalSimpleUpgrades();

    // What the upgrades page is asked to list: the buildings' upgrades for
    // the main page, or a trigger's own list. The page itself reads it.
    static void OpenMainUpgradesPage();
    static void OpenUpgradesPage(const std::vector<IUpgrade*>& upgrades);
    static std::vector<IUpgrade*> PageUpgrades();

    static void Reset();

private:
    bool isInitialised = false;

    static std::vector<AbstactGlobalUpgrade*> activeUpgrades;
    static std::map<GlobalUpgradeType, AbstactGlobalUpgrade*> activeUpgradesLink;
    static std::vector<engine::Ref<IUpgrade>> globalSimpleUpgrades;
    static std::vector<engine::Ref<IUpgrade>> pageUpgrades;
};

}  // namespace Veltrane
