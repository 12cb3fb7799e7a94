#include "game/upgrades/GlobalUpgradesController.h"

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"

namespace Veltrane {

engine::Ref<GlobalUpgradesController> GlobalUpgradesController::instance;
std::vector<AbstactGlobalUpgrade*> GlobalUpgradesController::activeUpgrades;
std::map<GlobalUpgradeType, AbstactGlobalUpgrade*> GlobalUpgradesController::activeUpgradesLink;
std::vector<engine::Ref<IUpgrade>> GlobalUpgradesController::globalSimpleUpgrades;
std::vector<engine::Ref<IUpgrade>> GlobalUpgradesController::pageUpgrades;

namespace {

std::vector<IUpgrade*> Living(const std::vector<engine::Ref<IUpgrade>>& list) {
    std::vector<IUpgrade*> living;
    for (const engine::Ref<IUpgrade>& upgrade : list)
        if (upgrade) living.push_back(upgrade.get());
    return living;
}

}  // namespace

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

void GlobalUpgradesController::RegisterSimpleUpgrade(IUpgrade* upgrade) {
    if (upgrade == nullptr) return;
    std::erase_if(globalSimpleUpgrades, [](const engine::Ref<IUpgrade>& entry) { return !entry; });
    for (const engine::Ref<IUpgrade>& entry : globalSimpleUpgrades)
        if (entry == upgrade) return;
    globalSimpleUpgrades.emplace_back(upgrade);
}

void GlobalUpgradesController::UnregisterSimpleUpgrade(IUpgrade* upgrade) {
    std::erase_if(globalSimpleUpgrades,
                  [upgrade](const engine::Ref<IUpgrade>& entry) { return !entry || entry == upgrade; });
}

std::vector<IUpgrade*> GlobalUpgradesController::GlobalSimpleUpgrades() { return Living(globalSimpleUpgrades); }

void GlobalUpgradesController::OpenMainUpgradesPage() {
    pageUpgrades = globalSimpleUpgrades;
    engine::Log::Info("[Perks]: the upgrades page lists " + std::to_string(Living(pageUpgrades).size()) +
                      " building upgrades");
}

void GlobalUpgradesController::OpenUpgradesPage(const std::vector<IUpgrade*>& upgrades) {
    pageUpgrades.assign(upgrades.begin(), upgrades.end());
    engine::Log::Info("[Perks]: the upgrades page lists " + std::to_string(Living(pageUpgrades).size()) +
                      " upgrades of a building");
}

std::vector<IUpgrade*> GlobalUpgradesController::PageUpgrades() { return Living(pageUpgrades); }

void GlobalUpgradesController::Reset() {
    instance.reset();
    activeUpgrades.clear();
    activeUpgradesLink.clear();
    globalSimpleUpgrades.clear();
    pageUpgrades.clear();
}

namespace {

const engine::ResetHook kResetHook{"GlobalUpgradesController", &GlobalUpgradesController::Reset};

}  // namespace

}  // namespace Veltrane
