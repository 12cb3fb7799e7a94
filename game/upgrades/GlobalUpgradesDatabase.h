#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/upgrades/AbstactGlobalUpgrade.h"

namespace Veltrane {

// Every global upgrade of the game, in the order the upgrades page lists them.
class GlobalUpgradesDatabase : public engine::Asset {
public:
    using engine::Asset::Asset;

    std::vector<AbstactGlobalUpgrade*> upgrades;

    const std::vector<AbstactGlobalUpgrade*>& Upgrades() const { return upgrades; }
};

}  // namespace Veltrane
