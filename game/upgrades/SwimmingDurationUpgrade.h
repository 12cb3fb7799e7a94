#pragma once

#include "game/upgrades/GlobalUpgrade.h"

namespace Veltrane {

struct SwimmingDurationStage {
    float durationInSeconds = 20.0f;
};

// How long a full swimming meter lasts in the water.
class SwimmingDurationUpgrade : public GlobalUpgrade<SwimmingDurationStage> {
public:
    using DurationStage = SwimmingDurationStage;

    explicit SwimmingDurationUpgrade(std::string name = "Swimming Duration Upgrade") : GlobalUpgrade(std::move(name)) {
        globalUpgradeType = GlobalUpgradeType::SwimmingDuration;
    }
};

}  // namespace Veltrane
