#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/player/HealthBehavior.h"
#include "game/player/ICharacter.h"

namespace Veltrane {

// What every enemy is: a character with health that can be hurt. For now the
// character identity and its health; spawning, strikes, drops and the hit
// flash join it with the skeleton enemies.
class BaseEnemyBehavior : public engine::Component, public ICharacter {
public:
    // Set on the component.
    engine::Ref<engine::Collider> characterCollider;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavMeshAgent> agent;
    // Maximum health, given to the health component at wake.
    float health = 0.0f;

    HealthBehavior* Health() const { return healthBehavior.get(); }

    // ICharacter
    engine::Transform* Transform() const override { return transform(); }
    bool IsPlayer() const override { return false; }
    bool IsDead() const override { return isDead; }
    engine::Collider* CharacterCollider() const override { return characterCollider.get(); }
    void TakeDamage(const DamageSource& source, engine::Vector3 hitPosition, bool shouldFlash) override;

protected:
    void OnWake() override;

    engine::Ref<HealthBehavior> healthBehavior;
    bool isDead = false;
};

}  // namespace Veltrane
