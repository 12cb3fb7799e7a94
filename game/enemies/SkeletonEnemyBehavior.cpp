/*
 * Ties the skeleton's animation events to its actions and deals its blow. OnWake fills the
 * callback table with one entry per event type, so timing comes from the clips: the attack state
 * starts a swing, and damage follows only when the Hit event runs OnHit.
 */
#include "game/enemies/SkeletonEnemyBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "game/player/DamageSource.h"
#include "game/player/PlayerBehavior.h"

namespace Veltrane {

void SkeletonEnemyBehavior::OnWake() {
    BaseEnemyBehavior::OnWake();
    using Type = EnemyAnimationEventType;
    animationCallbacks[Type::SpawnEnded] = SimpleCallback([this] { OnSpawnAnimationEnded(); });
    animationCallbacks[Type::Hit] = SimpleCallback([this] { OnHit(); });
    animationCallbacks[Type::HitEnded] = SimpleCallback([this] { HitEnded(); });
    animationCallbacks[Type::PlaySpawnParticle] = SimpleCallback([this] { PlaySpawnParticle(); });
    animationCallbacks[Type::PlayDeathParticle] = SimpleCallback([this] { PlayDeathAnimation(); });
    animationCallbacks[Type::DropResourcesOnDeath] = SimpleCallback([this] { SpawnDrop(); });
}

void SkeletonEnemyBehavior::OnHit() {
    PlayerBehavior* player = PlayerBehavior::playerBehavior.get();
    if (player == nullptr) return;
    const engine::Vector3 position = transform()->position();
    // Distance is measured again at the moment of the blow, so a player who has stepped back to
    // 1.0 or more since the swing began is not hit.
    if (engine::Vector3::Distance(position, PlayerBehavior::Position()) >= kStrikeRange) return;
    engine::Log::Info("[Skeleton]: " + gameObject()->name() + " strikes the player");
    player->TakeDamage(DamageSource(kStrikeDamage, this), position, true);
}

}  // namespace Veltrane
