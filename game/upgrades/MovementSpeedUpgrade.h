/*
 * Defines the stages of the player's speed and acceleration and the upgrade over them, which takes
 * its stage handling from GlobalUpgrade.
 */
#pragma once

#include "game/upgrades/GlobalUpgrade.h"

namespace Veltrane {

struct MovementSpeedStage : GlobalUpgradeStage {
    float playerMovementSpeed = 5.0f;
    float playerAcceleration = 20.0f;

    MovementSpeedStage() = default;
    MovementSpeedStage(float speed, float acceleration, std::int32_t stagePrice = 0,
                       CurrencyType currency = CurrencyType::Coins)
        : GlobalUpgradeStage{stagePrice, currency}, playerMovementSpeed(speed), playerAcceleration(acceleration) {}
};

// How fast the player walks and how quickly it gets up to speed.
class MovementSpeedUpgrade : public GlobalUpgrade<MovementSpeedStage> {
public:
    using Stage = MovementSpeedStage;

    // The type decides which registry entry and save record the upgrade gets.
    explicit MovementSpeedUpgrade(std::string name = "Movement Speed Upgrade") : GlobalUpgrade(std::move(name)) {
        globalUpgradeType = GlobalUpgradeType::MovementSpeed;
    }

protected:
    // Only the speed is described: going from speed 5 and acceleration 20 to speed 5 and
    // acceleration 30 would show 5 twice.
    engine::FormatArg DescribedValue(const Stage& stage) const override { return stage.playerMovementSpeed; }
};

}  // namespace Veltrane
