#pragma once

#include "game/enemies/BaseEnemyBehavior.h"

namespace Veltrane {

// The guard of a spawn point: it wires its clips' events to the enemy's
// steps and strikes the player at melee range.
class SkeletonEnemyBehavior : public BaseEnemyBehavior {
public:
    static constexpr float kStrikeRange = 1.0f;
    static constexpr float kStrikeDamage = 10.0f;

    // The attack clip's blow: it lands only on a live player within reach.
    void OnHit();

protected:
    void OnWake() override;
};

}  // namespace Veltrane
