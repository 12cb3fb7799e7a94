/*
 * Defines the stages of the gathering damage multiplier and the upgrade over them, which takes its
 * stage handling from GlobalUpgrade.
 */
#pragma once

#include "game/upgrades/GlobalUpgrade.h"

namespace Veltrane {

struct GatheringUpgradeStage : GlobalUpgradeStage {
    float damageMultiplier = 1.0f;

    GatheringUpgradeStage() = default;
    GatheringUpgradeStage(float multiplier, std::int32_t stagePrice = 0, CurrencyType currency = CurrencyType::Coins)
        : GlobalUpgradeStage{stagePrice, currency}, damageMultiplier(multiplier) {}
};

// How hard each strike on a tree, rock or bush lands.
class GatheringUpgrade : public GlobalUpgrade<GatheringUpgradeStage> {
public:
    using Stage = GatheringUpgradeStage;

    // The type is set here because GlobalUpgradesController registers the upgrade and picks its
    // save record by it.
    explicit GatheringUpgrade(std::string name = "Gathering Upgrade") : GlobalUpgrade(std::move(name)) {
        globalUpgradeType = GlobalUpgradeType::Gathering;
    }

protected:
    // Stages of 1.0 and 1.5 put those two multipliers into the description of stage 0.
    engine::FormatArg DescribedValue(const Stage& stage) const override { return stage.damageMultiplier; }
};

}  // namespace Veltrane
