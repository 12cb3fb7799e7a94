#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/enemies/SkeletonEnemyBehavior.h"
#include "game/statemachine/StateBehavior.h"

namespace Veltrane {

class SkeletonEnemyBehavior;
class TweenCase;

// Charge the player and swing at melee range; between swings it turns to
// face the player. A dead player is left standing, not struck.
class SkeletonAttackState : public StateBehavior<SkeletonEnemyBehavior> {
public:
    static constexpr float kMeleeDistance = 1.0f;
    static constexpr float kTurnRate = 5.0f;
    static constexpr float kSwingRecovery = 0.5f;

    explicit SkeletonAttackState(SkeletonEnemyBehavior* target);
    ~SkeletonAttackState() override;

    bool IsAttacking = false;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    void FacePlayer();
    void OnHitEnded();
    void StopListening();

    engine::Subscription hitEndedSubscription;
    bool listening = false;
    std::shared_ptr<TweenCase> recoveryCase;
};

}  // namespace Veltrane
