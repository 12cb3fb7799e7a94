/*
 * Two states share one skeleton, and a distance check on each decides when to swap them. OnWake
 * builds the states and files each with its own guard, and both guards measure through
 * DistanceToPlayer. Without a skeleton or a player neither guard passes, so the current state
 * stays.
 */
#include "game/enemies/SkeletonStateMachine.h"

#include "engine/core/Transform.h"
#include "game/enemies/SkeletonAttackState.h"
#include "game/enemies/SkeletonEnemyBehavior.h"
#include "game/enemies/SkeletonIdleState.h"
#include "game/player/PlayerBehavior.h"

namespace Veltrane {

// Defaulted here, where both state types are complete, because the unique_ptr members cannot
// delete forward-declared types.
SkeletonStateMachine::SkeletonStateMachine() = default;
SkeletonStateMachine::~SkeletonStateMachine() = default;

void SkeletonStateMachine::OnWake() {
    enemy = GetComponent<SkeletonEnemyBehavior>();
    idleState = std::make_unique<SkeletonIdleState>(enemy.get());
    attackState = std::make_unique<SkeletonAttackState>(enemy.get());
    startState = State::Idle;
    states.clear();
    // The table holds bare pointers, so idleState and attackState must live as long as their
    // entries.
    states[State::Idle] = StateCase{idleState.get(),
                                    {StateTransition<State>([this](State& next) { return IdleStateTransition(next); },
                                                            StateTransitionType::Independent)}};
    states[State::Attacking] =
        StateCase{attackState.get(),
                  {StateTransition<State>([this](State& next) { return AttackingStateTransition(next); },
                                          StateTransitionType::Independent)}};
}

bool SkeletonStateMachine::DistanceToPlayer(float& distance) const {
    SkeletonEnemyBehavior* skeleton = enemy.get();
    if (skeleton == nullptr || !PlayerBehavior::playerBehavior) return false;
    distance = engine::Vector3::Distance(skeleton->transform()->position(), PlayerBehavior::Position());
    return true;
}

// The target is written even when the answer is false, so next means something only on true.
bool SkeletonStateMachine::IdleStateTransition(State& next) const {
    next = State::Attacking;
    float distance = 0.0f;
    return DistanceToPlayer(distance) && distance < kChaseDistance;
}

bool SkeletonStateMachine::AttackingStateTransition(State& next) const {
    next = State::Idle;
    float distance = 0.0f;
    return DistanceToPlayer(distance) && distance > kGiveUpDistance;
}

}  // namespace Veltrane
