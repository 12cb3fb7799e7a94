#include "game/enemies/BaseEnemyBehavior.h"

#include "game/player/DamageSource.h"

namespace Veltrane {

void BaseEnemyBehavior::OnWake() {
    healthBehavior = GetComponent<HealthBehavior>();
    if (healthBehavior) healthBehavior->Initialise(health);
}

void BaseEnemyBehavior::TakeDamage(const DamageSource& source, engine::Vector3 /*hitPosition*/, bool /*shouldFlash*/) {
    if (!healthBehavior) return;
    healthBehavior->Subtract(source.Damage());
    if (healthBehavior->IsDepleted()) isDead = true;
}

}  // namespace Veltrane
