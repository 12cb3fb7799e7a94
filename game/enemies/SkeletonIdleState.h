#pragma once

#include "game/enemies/SkeletonEnemyBehavior.h"
#include "game/statemachine/StateBehavior.h"

namespace Veltrane {

class SkeletonEnemyBehavior;

// Back to the post, then face the way the post faces.
class SkeletonIdleState : public StateBehavior<SkeletonEnemyBehavior> {
public:
    static constexpr float kAtPostDistance = 0.2f;
    static constexpr float kTurnRate = 5.0f;

    using StateBehavior<SkeletonEnemyBehavior>::StateBehavior;

    void OnUpdate() override;
};

}  // namespace Veltrane
