#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Veltrane {

class BaseEnemyBehavior;

// Sits on the enemy's model and hands the clips' events to the enemy.
class EnemyAnimationHandler : public engine::Component {
public:
    engine::Ref<BaseEnemyBehavior> enemy;

    void SpawnEnded();
    void Hit();
    void HitEnded();
    void PlaySpawnParticle();
    void DropResourcesOnDeath();
    void PlayDeathParticle();

protected:
    void OnWake() override;
};

}  // namespace Veltrane
