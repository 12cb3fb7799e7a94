#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/upgrades/AbstactGlobalUpgrade.h"
#include "game/upgrades/GlobalUpgradeType.h"
#include "game/upgrades/GlobalUpgradesDatabase.h"
#include "game/upgrades/IUpgrade.h"

namespace Veltrane {

class UIUpgrades;

// The upgrades bought with resources that raise the player's abilities for
// every world. It registers the database's upgrades by type, each on its save
// record, and opens the upgrades page with them and the buildings' own.
class GlobalUpgradesController : public engine::Component {
public:
    static constexpr std::string_view SAVE_IDENTIFIER = "upgrades:{0}";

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
    // The save key of a type's record: "upgrades:MovementSpeed".
    static std::string SaveKey(GlobalUpgradeType type);

    // The buildings' own upgrades that the main upgrades page lists after the
    // global ones. A building registers each of its upgrades once, however
    // often it initialises, and takes them out again when it is destroyed.
    static void RegisterSimpleUpgrade(IUpgrade* upgrade);
    static void UnregisterSimpleUpgrade(IUpgrade* upgrade);
    // The living registered upgrades, in registration order.
    static std::vector<IUpgrade*> GlobalSimpleUpgrades();

    // The page with every global upgrade, then the buildings' ones.
    static void OpenMainUpgradesPage();
    // The page with the given upgrades only (a building's trigger).
    static void OpenUpgradesPage(const std::vector<IUpgrade*>& upgrades);
    // What the page was last asked to list.
    static std::vector<IUpgrade*> PageUpgrades();

    static void Reset();

private:
    static void ShowPage(const std::vector<IUpgrade*>& upgrades);
    static UIUpgrades* FindPage();

    bool isInitialised = false;

    static std::vector<AbstactGlobalUpgrade*> activeUpgrades;
    static std::map<GlobalUpgradeType, AbstactGlobalUpgrade*> activeUpgradesLink;
    static std::vector<engine::Ref<IUpgrade>> globalSimpleUpgrades;
    static std::vector<engine::Ref<IUpgrade>> pageUpgrades;
    static engine::Ref<UIUpgrades> uiUpgrades;
};

}  // namespace Veltrane
