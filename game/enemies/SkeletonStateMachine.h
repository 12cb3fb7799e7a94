#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/statemachine/AbstractStateMachine.h"

namespace Veltrane {

class SkeletonEnemyBehavior;
class SkeletonIdleState;
class SkeletonAttackState;

enum class SkeletonState : int {
    Idle = 0,
    Attacking = 1,
};

// Guard at the post, charge and swing: the player closer than 5 starts the
// charge, farther than 10 ends it; between the two the skeleton keeps what it
// is doing.
class SkeletonStateMachine : public AbstractStateMachine<SkeletonState> {
public:
    using State = SkeletonState;

    static constexpr float kChaseDistance = 5.0f;
    static constexpr float kGiveUpDistance = 10.0f;

    SkeletonStateMachine();
    ~SkeletonStateMachine() override;

    engine::Ref<SkeletonEnemyBehavior> enemy;

    SkeletonAttackState* AttackState() const { return attackState.get(); }

    // The guards, open to tests.
    bool IdleStateTransition(State& next) const;
    bool AttackingStateTransition(State& next) const;

protected:
    void OnWake() override;

private:
    // The straight distance to a live player, or nothing without one.
    bool DistanceToPlayer(float& distance) const;

    std::unique_ptr<SkeletonIdleState> idleState;
    std::unique_ptr<SkeletonAttackState> attackState;
};

}  // namespace Veltrane
