#pragma once

#include "game/upgrades/GlobalUpgrade.h"

namespace Veltrane {

struct MovementSpeedStage {
    float playerMovementSpeed = 5.0f;
    float playerAcceleration = 20.0f;
};

// How fast the player walks and how quickly it gets up to speed.
class MovementSpeedUpgrade : public GlobalUpgrade<MovementSpeedStage> {
public:
    using Stage = MovementSpeedStage;

    explicit MovementSpeedUpgrade(std::string name = "Movement Speed Upgrade") : GlobalUpgrade(std::move(name)) {
        globalUpgradeType = GlobalUpgradeType::MovementSpeed;
    }
};

}  // namespace Veltrane
