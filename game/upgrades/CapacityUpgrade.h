#pragma once

#include <cstdint>

#include "game/upgrades/GlobalUpgrade.h"

namespace Veltrane {

struct CapacityUpgradeStage {
    std::int32_t capacity = 20;
};

// How many units of the carried kinds the player can hold.
class CapacityUpgrade : public GlobalUpgrade<CapacityUpgradeStage> {
public:
    using Stage = CapacityUpgradeStage;

    explicit CapacityUpgrade(std::string name = "Capacity Upgrade") : GlobalUpgrade(std::move(name)) {
        globalUpgradeType = GlobalUpgradeType::Capacity;
    }
};

}  // namespace Veltrane
