#pragma once

namespace Veltrane {

// The moments of an enemy's clips that its behaviour reacts to.
enum class EnemyAnimationEventType : int {
    SpawnEnded = 0,
    Hit = 1,
    HitEnded = 2,
    PlaySpawnParticle = 3,
    DropResourcesOnDeath = 4,
    PlayDeathParticle = 5,
};

}  // namespace Veltrane
