#pragma once

#include "game/upgrades/GlobalUpgrade.h"

namespace Veltrane {

struct GatheringUpgradeStage {
    float damageMultiplier = 1.0f;
};

// How hard each strike on a tree, rock or bush lands.
class GatheringUpgrade : public GlobalUpgrade<GatheringUpgradeStage> {
public:
    using Stage = GatheringUpgradeStage;

    explicit GatheringUpgrade(std::string name = "Gathering Upgrade") : GlobalUpgrade(std::move(name)) {
        globalUpgradeType = GlobalUpgradeType::Gathering;
    }
};

}  // namespace Veltrane
