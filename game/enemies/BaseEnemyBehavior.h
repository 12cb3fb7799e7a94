#pragma once

#include <map>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/drops/DropAnimation.h"
#include "game/enemies/EnemyAnimationEventType.h"
#include "game/player/HealthBehavior.h"
#include "game/player/ICharacter.h"
#include "game/resources/ResourcesList.h"
#include "game/sources/IHitable.h"

namespace Veltrane {

class IStateMachine;
class IHitter;
class TweenCase;

// What every enemy is: a character with health that the player can hit. It
// rises where it is spawned, walks on the navigation mesh, flashes and plays
// its effects when hit, and on death collapses, throws its drops from the
// death clip and goes back to its pool a little later.
class BaseEnemyBehavior : public engine::Component, public ICharacter, public IHitable {
public:
    static constexpr float kPlayerHitDamage = 1.0f;
    static constexpr float kHideDelay = 2.0f;
    static constexpr float kHitSoundVolume = 0.75f;
    static constexpr float kDropDisableTime = 30.0f;
    static constexpr float kAutoPickDelay = 0.5f;
    static constexpr float kPlayerStoppingDistance = 1.0f;
    static constexpr std::int32_t kHittableId = -10;
    static constexpr float kSnappingSpeedMultiplier = 10.0f;
    static constexpr const char* kMovementMultiplierParameter = "Movement Multiplier";
    static constexpr const char* kAttackParameter = "Attack";
    static constexpr const char* kDieParameter = "Die";
    static constexpr const char* kEmissionColorProperty = "_EmissionColor";

    // Set on the component.
    engine::Ref<engine::Collider> characterCollider;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Renderer> bodyRenderer;
    engine::Ref<engine::AudioClip> hitSound;
    bool dropsResOnDeath = false;
    int dropRate = 1;
    engine::Ref<DropAnimation> dropAnimation;
    ResourcesList drop;
    bool flashOnHit = false;
    engine::Color flashEmissionColor{0.5f, 0.5f, 0.5f, 0.5f};
    float flashDuration = 0.2f;
    engine::Ref<engine::ParticleSystem> spawnParticle;
    engine::Ref<engine::ParticleSystem> deathParticle;
    engine::Ref<engine::ParticleSystem> gotHitParticle;
    // Maximum health, given to the health component at wake.
    float health = 0.0f;

    // Raised once the dead enemy is hidden, and at the end of each swing.
    SimpleCallback OnDeath;
    SimpleCallback OnHitEnded;

    HealthBehavior* Health() const { return healthBehavior.get(); }
    engine::Transform* SpawnPoint() const { return spawnPoint.get(); }
    const ResourcesList& Drop() const { return dropList; }
    IStateMachine* StateMachine() const;

    // ICharacter
    engine::Transform* Transform() const override { return transform(); }
    bool IsPlayer() const override { return false; }
    bool IsDead() const override { return isDead; }
    engine::Collider* CharacterCollider() const override { return characterCollider.get(); }
    void TakeDamage(const DamageSource& source, engine::Vector3 hitPosition, bool shouldFlash) override;

    // IHitable
    Veltrane::InteractionAnimationType InteractionAnimationType() const override;
    engine::Transform* SnappingTransform() const override { return transform(); }
    bool IsActive() const override { return !isDead; }
    bool IsMutlipleObjectsHitRestricted() const override { return true; }
    std::int32_t HittableID() const override { return kHittableId; }
    bool HasSnappingDistance() const override { return false; }
    float SnappingDistance() const override { return 0.0f; }
    float SnappingSpeedMultiplier() const override { return kSnappingSpeedMultiplier; }
    bool RotateBeforeHit() const override { return true; }
    void ActivateInteractionAnimation(Interaction& interaction) override;
    void GetHit(engine::Vector3 hitSourcePosition, bool drop, IHitter* hitter) override;
    bool IsHittable() const override { return true; }

    void Spawn(engine::Transform* at);
    void MoveToSpawn();
    void MoveToPlayer();
    void Attack();
    virtual void ReceiveAnimationEvent(EnemyAnimationEventType type);
    // The world goes away under a live enemy: its bar off at once, its machine
    // stopped and its object back in the pool.
    void Unload();

    // The death drop split: `amount` in pieces of about `rate` units, the
    // last taking what is left.
    static std::vector<std::int32_t> SplitIntoPieces(std::int32_t amount, int rate);

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

    virtual void OnSpawnAnimationEnded();
    virtual void HitEnded();
    virtual void PlaySpawnParticle();
    virtual void PlayDeathAnimation();
    virtual void SpawnDrop();
    virtual void FlashOnHit();

    void Die();
    void HideAfterDeath();
    void PlayHitFeedback();
    IHitter* LastHitter() const;

    std::map<EnemyAnimationEventType, SimpleCallback> animationCallbacks;
    engine::Ref<HealthBehavior> healthBehavior;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::Component> lastHitter;
    engine::Vector3 lastHitSourcePosition;
    ResourcesList dropList;
    bool isDead = false;
    std::shared_ptr<TweenCase> hideCase;
    std::shared_ptr<TweenCase> flashCase;
};

}  // namespace Veltrane
