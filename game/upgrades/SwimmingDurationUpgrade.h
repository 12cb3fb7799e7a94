/*
 * Defines the stages of the swimming time in seconds and the upgrade over them, which takes its
 * stage handling from GlobalUpgrade.
 */
#pragma once

#include "game/upgrades/GlobalUpgrade.h"

namespace Veltrane {

struct SwimmingDurationStage : GlobalUpgradeStage {
    float durationInSeconds = 20.0f;

    SwimmingDurationStage() = default;
    // A stage made with seconds alone costs 0 coins, which suits stage 0, whose price is never
    // charged.
    SwimmingDurationStage(float seconds, std::int32_t stagePrice = 0, CurrencyType currency = CurrencyType::Coins)
        : GlobalUpgradeStage{stagePrice, currency}, durationInSeconds(seconds) {}
};

// How long a full swimming meter lasts in the water.
class SwimmingDurationUpgrade : public GlobalUpgrade<SwimmingDurationStage> {
public:
    using DurationStage = SwimmingDurationStage;

    explicit SwimmingDurationUpgrade(std::string name = "Swimming Duration Upgrade") : GlobalUpgrade(std::move(name)) {
        globalUpgradeType = GlobalUpgradeType::SwimmingDuration;
    }

protected:
    // Stages of 20 and 30 seconds put 20 and 30 into the description of stage 0.
    engine::FormatArg DescribedValue(const DurationStage& stage) const override { return stage.durationInSeconds; }
};

}  // namespace Veltrane
