/*
 * Registers the database's global upgrades by type, ties each to its save record and opens the
 * upgrades page with a chosen list. Initialise must run before GetUpgradeByType can find anything,
 * while buildings add and remove their own upgrades separately. Both ways of opening the page end
 * in ShowPage, which remembers the list, hands it to the page and then shows it. All registries
 * are static and outlive the component, so Reset empties them.
 */
#include "game/upgrades/GlobalUpgradesController.h"

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "game/core/save/KeyHash.h"
#include "game/core/save/SaveController.h"
#include "game/core/ui/UIController.h"
#include "game/upgrades/UIUpgrades.h"
#include "game/upgrades/UpgradeSavableObject.h"

namespace Veltrane {

engine::Ref<GlobalUpgradesController> GlobalUpgradesController::instance;
std::vector<AbstactGlobalUpgrade*> GlobalUpgradesController::activeUpgrades;
std::map<GlobalUpgradeType, AbstactGlobalUpgrade*> GlobalUpgradesController::activeUpgradesLink;
std::vector<engine::Ref<IUpgrade>> GlobalUpgradesController::globalSimpleUpgrades;
std::vector<engine::Ref<IUpgrade>> GlobalUpgradesController::pageUpgrades;
engine::Ref<UIUpgrades> GlobalUpgradesController::uiUpgrades;

namespace {

// Drops entries whose object is gone and keeps the order of the rest, so callers get plain
// pointers they can use at once but should not store.
std::vector<IUpgrade*> Living(const std::vector<engine::Ref<IUpgrade>>& list) {
    std::vector<IUpgrade*> living;
    for (const engine::Ref<IUpgrade>& upgrade : list)
        if (upgrade) living.push_back(upgrade.get());
    return living;
}

// The store is asked by the key's hash. A run without a loaded store (tools,
// tests of one system) keeps each upgrade on a record of its own.
SaveRecord<UpgradeSavableObject> RecordOf(GlobalUpgradeType type) {
    // An empty SaveRecord is returned for each call here, so in this case two upgrades of one type
    // do not share their progress.
    if (!SaveController::IsSaveLoaded()) return {};
    return SaveRecord<UpgradeSavableObject>(KeyHash::Of(GlobalUpgradesController::SaveKey(type)));
}

}  // namespace

std::string GlobalUpgradesController::SaveKey(GlobalUpgradeType type) {
    return engine::Format(SAVE_IDENTIFIER, ToString(type));
}

void GlobalUpgradesController::Initialise() {
    instance = this;
    isInitialised = true;
    // The lists are static, so they are emptied before being filled again. The buildings' upgrades
    // are left alone, which keeps those that registered before this call.
    activeUpgrades.clear();
    activeUpgradesLink.clear();
    if (upgradesDatabase) activeUpgrades = upgradesDatabase->Upgrades();
    for (AbstactGlobalUpgrade* upgrade : activeUpgrades) {
        if (!upgrade) continue;
        // A second upgrade of a type shares the first one's record and never
        // takes its place.
        upgrade->SetSave(RecordOf(upgrade->globalUpgradeType));
        if (activeUpgradesLink.contains(upgrade->globalUpgradeType)) continue;
        // Runs after SetSave, so the upgrade already has its record when it initialises.
        upgrade->Initialise();
        activeUpgradesLink[upgrade->globalUpgradeType] = upgrade;
    }
    uiUpgrades = FindPage();
}

UIUpgrades* GlobalUpgradesController::FindPage() {
    // Asked quietly: a game without the page still has its upgrades.
    for (const engine::Ref<UIPage>& page : UIController::pages)
        if (auto* upgrades = dynamic_cast<UIUpgrades*>(page.get())) return upgrades;
    return nullptr;
}

AbstactGlobalUpgrade* GlobalUpgradesController::GetUpgradeByType(GlobalUpgradeType type) {
    // Looked up with find because operator[] would add a null entry for a type that isn't
    // registered.
    const auto found = activeUpgradesLink.find(type);
    if (found != activeUpgradesLink.end()) return found->second;
    engine::Log::Error("[Perks]: Upgrade with type " + ToString(type) + " isn't registered!");
    return nullptr;
}

void GlobalUpgradesController::RegisterSimpleUpgrade(IUpgrade* upgrade) {
    if (upgrade == nullptr) return;
    // Dead entries are cleared out on each registration, so the list doesn't grow with buildings
    // that went away without unregistering.
    std::erase_if(globalSimpleUpgrades, [](const engine::Ref<IUpgrade>& entry) { return !entry; });
    for (const engine::Ref<IUpgrade>& entry : globalSimpleUpgrades)
        if (entry == upgrade) return;
    globalSimpleUpgrades.emplace_back(upgrade);
}

void GlobalUpgradesController::UnregisterSimpleUpgrade(IUpgrade* upgrade) {
    // Removing an upgrade that was never registered, or was already removed, does no harm: only
    // dead entries go.
    std::erase_if(globalSimpleUpgrades,
                  [upgrade](const engine::Ref<IUpgrade>& entry) { return !entry || entry == upgrade; });
}

std::vector<IUpgrade*> GlobalUpgradesController::GlobalSimpleUpgrades() { return Living(globalSimpleUpgrades); }

void GlobalUpgradesController::OpenMainUpgradesPage() {
    std::vector<IUpgrade*> upgrades;
    // Duplicates of a type are listed too: they share a record and move together.
    for (AbstactGlobalUpgrade* upgrade : activeUpgrades)
        if (upgrade) upgrades.push_back(upgrade);
    for (IUpgrade* upgrade : GlobalSimpleUpgrades()) upgrades.push_back(upgrade);
    engine::Log::Info("[Perks]: the upgrades page lists " + std::to_string(activeUpgrades.size()) +
                      " global upgrades and " + std::to_string(upgrades.size() - activeUpgrades.size()) +
                      " building upgrades");
    ShowPage(upgrades);
}

void GlobalUpgradesController::OpenUpgradesPage(const std::vector<IUpgrade*>& upgrades) {
    engine::Log::Info("[Perks]: the upgrades page lists " + std::to_string(upgrades.size()) +
                      " upgrades of a building");
    ShowPage(upgrades);
}

void GlobalUpgradesController::ShowPage(const std::vector<IUpgrade*>& upgrades) {
    // Stored before the page is looked up, so PageUpgrades tells what was asked for even when
    // there is no page to show it.
    pageUpgrades.assign(upgrades.begin(), upgrades.end());
    UIUpgrades* page = uiUpgrades.get();
    // The page may have appeared after Initialise or been replaced since, so it is searched for
    // again. The result isn't cached, and the search repeats on each opening until Initialise
    // runs.
    if (page == nullptr) page = FindPage();
    if (page == nullptr) {
        engine::Log::Warning("[Perks]: there is no upgrades page to open");
        return;
    }
    // The page gets its list before it is shown, because its show animation draws the rows and
    // sizes the panel to them.
    page->SetUpgrades(upgrades);
    UIController::ShowPage(page);
}

std::vector<IUpgrade*> GlobalUpgradesController::PageUpgrades() { return Living(pageUpgrades); }

void GlobalUpgradesController::Reset() {
    instance.reset();
    activeUpgrades.clear();
    activeUpgradesLink.clear();
    globalSimpleUpgrades.clear();
    pageUpgrades.clear();
    uiUpgrades.reset();
}

namespace {

// Constructed at static initialisation, so the hook is in place without anyone calling this class
// first.
const engine::ResetHook kResetHook{"GlobalUpgradesController", &GlobalUpgradesController::Reset};

}  // namespace

}  // namespace Veltrane
