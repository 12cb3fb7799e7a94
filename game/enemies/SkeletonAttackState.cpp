/*
 * Runs the skeleton's charge as a cycle of approach, swing and recovery, gated by `IsAttacking`.
 * OnUpdate starts a swing within melee range and sets the flag; while it is set the skeleton only
 * turns towards the player. The OnHitEnded event then starts a delayed call that clears the flag,
 * so the cycle depends on that event arriving. OnStart clears the flag, and OnEnd drops both the
 * subscription and the delayed call.
 */
#include "game/enemies/SkeletonAttackState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenCase.h"
#include "game/enemies/SkeletonEnemyBehavior.h"
#include "game/player/PlayerBehavior.h"

namespace Veltrane {

SkeletonAttackState::SkeletonAttackState(SkeletonEnemyBehavior* target)
    : StateBehavior<SkeletonEnemyBehavior>(target) {}

SkeletonAttackState::~SkeletonAttackState() {
    // The event handler and the delayed call both capture this state, so neither may outlive it.
    StopListening();
    if (recoveryCase) recoveryCase->Kill();
}

void SkeletonAttackState::OnStart() {
    IsAttacking = false;
    if (SkeletonEnemyBehavior* skeleton = Target())
        engine::Log::Info("[Skeleton]: " + skeleton->gameObject()->name() + " chases the player");
}

void SkeletonAttackState::OnEnd() {
    // A swing cut short by death or by the player running off must not come
    // back to a later charge.
    StopListening();
    if (recoveryCase) recoveryCase->Kill();
    recoveryCase.reset();
}

void SkeletonAttackState::OnUpdate() {
    SkeletonEnemyBehavior* skeleton = Target();
    if (skeleton == nullptr) return;
    if (IsAttacking) {
        FacePlayer();
        return;
    }
    PlayerBehavior* player = PlayerBehavior::playerBehavior.get();
    if (player == nullptr) return;
    const float distance = engine::Vector3::Distance(skeleton->transform()->position(), PlayerBehavior::Position());
    if (distance > kMeleeDistance) {
        // A new destination is set on one frame in ten; the idle state uses remainder 1, so the
        // two never ask on the same frame.
        if (engine::Time::frameCount() % 10 == 2) skeleton->MoveToPlayer();
        return;
    }
    if (player->IsDead()) return;
    skeleton->Attack();
    IsAttacking = true;
    StopListening();
    hitEndedSubscription = skeleton->OnHitEnded.Add([this] { OnHitEnded(); });
    listening = true;
}

void SkeletonAttackState::FacePlayer() {
    SkeletonEnemyBehavior* skeleton = Target();
    if (skeleton == nullptr || !PlayerBehavior::playerBehavior) return;
    engine::Transform* own = skeleton->transform();
    engine::Vector3 toPlayer = PlayerBehavior::Position() - own->position();
    // Closer than this the direction means nothing: face the zero vector.
    toPlayer = toPlayer.magnitude() < 0.00001f ? engine::Vector3::zero() : toPlayer.normalized();
    // The factor is a share of the remaining turn: a frame of 0.02 s gives 0.02 * 5 = 0.1, so the
    // turn slows as it nears the player.
    own->setRotation(engine::Quaternion::Lerp(own->rotation(), engine::Quaternion::LookRotation(toPlayer),
                                              engine::Time::deltaTime() * kTurnRate));
}

void SkeletonAttackState::OnHitEnded() {
    StopListening();
    if (recoveryCase) recoveryCase->Kill();
    // The flag stays set for another 0.5 s after the swing ends, which is the shortest gap before
    // the next one.
    recoveryCase = Tween::DelayedCall(kSwingRecovery, [this] {
        recoveryCase.reset();
        IsAttacking = false;
    });
}

void SkeletonAttackState::StopListening() {
    // Several paths call this, some with no handler in place; the flag makes the extra calls do
    // nothing.
    if (!listening) return;
    listening = false;
    if (SkeletonEnemyBehavior* skeleton = Target()) skeleton->OnHitEnded.Remove(hitEndedSubscription);
}

}  // namespace Veltrane
