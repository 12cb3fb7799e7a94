#pragma once

#include "engine/core/Event.h"
#include "game/upgrades/AbstactGlobalUpgrade.h"
#include "game/upgrades/GlobalUpgradeType.h"

namespace Veltrane {

// Where everyone who depends on a global upgrade hears that one was bought.
class GlobalUpgradesEventsHandler {
public:
    using OnUpgradedCallback = engine::Event<GlobalUpgradeType, AbstactGlobalUpgrade*>;

    GlobalUpgradesEventsHandler() = delete;

    static OnUpgradedCallback OnUpgraded;
    static void InvokeOnUpgraded(GlobalUpgradeType type, AbstactGlobalUpgrade* upgrade);

    static void Reset();
};

}  // namespace Veltrane
