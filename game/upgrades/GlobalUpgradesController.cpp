#include "game/upgrades/GlobalUpgradesController.h"

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"

namespace Veltrane {

engine::Ref<GlobalUpgradesController> GlobalUpgradesController::instance;
std::vector<AbstactGlobalUpgrade*> GlobalUpgradesController::activeUpgrades;
std::map<GlobalUpgradeType, AbstactGlobalUpgrade*> GlobalUpgradesController::activeUpgradesLink;

void GlobalUpgradesController::Initialise() {
    instance = this;
    isInitialised = true;
    activeUpgrades.clear();
    activeUpgradesLink.clear();
    if (!upgradesDatabase) return;
    activeUpgrades = upgradesDatabase->Upgrades();
    for (AbstactGlobalUpgrade* upgrade : activeUpgrades) {
        if (!upgrade) continue;
        // A second upgrade of a type never takes the first one's place.
        if (activeUpgradesLink.contains(upgrade->globalUpgradeType)) continue;
        upgrade->Initialise();
        activeUpgradesLink[upgrade->globalUpgradeType] = upgrade;
    }
}

AbstactGlobalUpgrade* GlobalUpgradesController::GetUpgradeByType(GlobalUpgradeType type) {
    const auto found = activeUpgradesLink.find(type);
    if (found != activeUpgradesLink.end()) return found->second;
    engine::Log::Error("[Perks]: Upgrade with type " + ToString(type) + " isn't registered!");
    return nullptr;
}

void GlobalUpgradesController::Reset() {
    instance.reset();
    activeUpgrades.clear();
    activeUpgradesLink.clear();
}

namespace {

const engine::ResetHook kResetHook{"GlobalUpgradesController", &GlobalUpgradesController::Reset};

}  // namespace

}  // namespace Veltrane
