/*
 * Collects a trigger's upgrades without duplicates and picks the page to open: its own list if it
 * has one, otherwise the main page.
 */
#include "game/upgrades/UpgradesTrigger.h"

#include "game/upgrades/GlobalUpgradesController.h"

namespace Veltrane {

void UpgradesTrigger::RegisterUpgrade(IUpgrade* upgrade) {
    if (upgrade == nullptr) return;
    for (const engine::Ref<IUpgrade>& entry : upgrades)
        if (entry == upgrade) return;
    upgrades.emplace_back(upgrade);
}

void UpgradesTrigger::RegisterUpgrades(const std::vector<IUpgrade*>& list) {
    for (IUpgrade* upgrade : list) RegisterUpgrade(upgrade);
}

// Counts only entries that still refer to an upgrade, so a trigger whose entries have all gone
// empty opens the main page.
bool UpgradesTrigger::IsLocalTrigger() const { return !Upgrades().empty(); }

std::vector<IUpgrade*> UpgradesTrigger::Upgrades() const {
    std::vector<IUpgrade*> living;
    for (const engine::Ref<IUpgrade>& entry : upgrades)
        if (entry) living.push_back(entry.get());
    return living;
}

void UpgradesTrigger::ShowUpgradesPanel() {
    if (IsLocalTrigger())
        GlobalUpgradesController::OpenUpgradesPage(Upgrades());
    else
        GlobalUpgradesController::OpenMainUpgradesPage();
}

}  // namespace Veltrane
