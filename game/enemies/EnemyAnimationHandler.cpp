/*
 * Passes animation events from the model to the enemy's behaviour. OnWake registers an operation
 * under each event name; a clip event runs the matching method, which sends its enum value through
 * Forward to ReceiveAnimationEvent. No state is kept here, so what an event does is decided by the
 * enemy alone.
 */
#include "game/enemies/EnemyAnimationHandler.h"

#include "game/enemies/BaseEnemyBehavior.h"
#include "game/enemies/EnemyAnimationEventType.h"

namespace Veltrane {

namespace {

void Forward(const engine::Ref<BaseEnemyBehavior>& enemy, EnemyAnimationEventType type) {
    // An empty reference drops the event silently, so a model without an enemy can still play its
    // clips.
    if (BaseEnemyBehavior* target = enemy.get()) target->ReceiveAnimationEvent(type);
}

}  // namespace

void EnemyAnimationHandler::OnWake() {
    // The clips name these operations in their events.
    RegisterOperation("SpawnEnded", [this] { SpawnEnded(); });
    // The string has to match the event name in the clip exactly; renaming the method alone does
    // not affect the clips.
    RegisterOperation("Hit", [this] { Hit(); });
    RegisterOperation("HitEnded", [this] { HitEnded(); });
    RegisterOperation("PlaySpawnParticle", [this] { PlaySpawnParticle(); });
    RegisterOperation("DropResourcesOnDeath", [this] { DropResourcesOnDeath(); });
    RegisterOperation("PlayDeathParticle", [this] { PlayDeathParticle(); });
}

void EnemyAnimationHandler::SpawnEnded() { Forward(enemy, EnemyAnimationEventType::SpawnEnded); }
void EnemyAnimationHandler::Hit() { Forward(enemy, EnemyAnimationEventType::Hit); }
void EnemyAnimationHandler::HitEnded() { Forward(enemy, EnemyAnimationEventType::HitEnded); }
void EnemyAnimationHandler::PlaySpawnParticle() { Forward(enemy, EnemyAnimationEventType::PlaySpawnParticle); }
void EnemyAnimationHandler::DropResourcesOnDeath() { Forward(enemy, EnemyAnimationEventType::DropResourcesOnDeath); }
void EnemyAnimationHandler::PlayDeathParticle() { Forward(enemy, EnemyAnimationEventType::PlayDeathParticle); }

}  // namespace Veltrane
