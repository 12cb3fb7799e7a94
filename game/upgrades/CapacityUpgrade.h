/*
 * Defines the stages of the carrying capacity and the upgrade over them, which takes its stage
 * handling from GlobalUpgrade.
 */
#pragma once

#include <cstdint>

#include "game/upgrades/GlobalUpgrade.h"

namespace Veltrane {

struct CapacityUpgradeStage : GlobalUpgradeStage {
    std::int32_t capacity = 20;

    CapacityUpgradeStage() = default;
    // Only price and currency reach the base, so previewSprite stays null until it is set
    // separately.
    CapacityUpgradeStage(std::int32_t units, std::int32_t stagePrice = 0, CurrencyType currency = CurrencyType::Coins)
        : GlobalUpgradeStage{stagePrice, currency}, capacity(units) {}
};

// How many units of the carried kinds the player can hold.
class CapacityUpgrade : public GlobalUpgrade<CapacityUpgradeStage> {
public:
    using Stage = CapacityUpgradeStage;

    explicit CapacityUpgrade(std::string name = "Capacity Upgrade") : GlobalUpgrade(std::move(name)) {
        globalUpgradeType = GlobalUpgradeType::Capacity;
    }

protected:
    // With stages of 20 and 30 units, the description of stage 0 is formatted with 20 and 30.
    engine::FormatArg DescribedValue(const Stage& stage) const override { return stage.capacity; }
};

}  // namespace Veltrane
