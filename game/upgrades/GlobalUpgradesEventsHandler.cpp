/*
 * Holds the one event through which a bought global upgrade is announced, and passes its type and
 * the upgrade itself to the subscribers. Reset drops every subscriber, so listeners must subscribe
 * again afterwards.
 */
#include "game/upgrades/GlobalUpgradesEventsHandler.h"

#include "engine/core/ResetRegistry.h"

namespace Veltrane {

GlobalUpgradesEventsHandler::OnUpgradedCallback GlobalUpgradesEventsHandler::OnUpgraded;

void GlobalUpgradesEventsHandler::InvokeOnUpgraded(GlobalUpgradeType type, AbstactGlobalUpgrade* upgrade) {
    if (OnUpgraded.HasSubscribers()) OnUpgraded.Invoke(type, upgrade);
}

void GlobalUpgradesEventsHandler::Reset() { OnUpgraded.Clear(); }

namespace {

const engine::ResetHook kResetHook{"GlobalUpgradesEventsHandler", &GlobalUpgradesEventsHandler::Reset};

}  // namespace

}  // namespace Veltrane
