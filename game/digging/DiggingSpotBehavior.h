#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/drops/DropAnimation.h"
#include "game/resources/ResourcesList.h"
#include "game/sources/IHitable.h"

namespace engine {
class ParticleSystem;
}

namespace Veltrane {

class DiggingSpawnPoint;
class TweenCase;

// A small mound dug with one hit of the shovel: it throws its resources, or
// with a chance an unlocked chest comes up in their place, and goes.
class DiggingSpotBehavior : public engine::Component, public IHitable {
public:
    static constexpr const char* kDiggingChestSaveId = "digging_chest";
    static constexpr float kSnappingDistance = 0.5f;
    static constexpr float kSnappingSpeedMultiplier = 10.0f;
    static constexpr float kSpawnAnimationDuration = 0.3f;
    static constexpr float kChestColliderDelay = 0.5f;
    static constexpr float kHitVolume = 0.8f;

    // Set on the component.
    engine::Ref<engine::ObjectTemplate> chestPrefab;
    float chestSpawnChance = 0.0f;
    ResourcesList chestDrop;
    int valueOfSingleDropItemInChest = 1;
    ResourcesList drop;
    int valueOfSingleDropItem = 1;
    engine::Ref<DropAnimation> dropAnimation;
    engine::Ref<engine::ParticleSystem> hitParticle;
    engine::Ref<engine::AudioClip> hitAudioClip;

    void PlaySpawnAnimation();
    void LinkSpawnPoint(DiggingSpawnPoint* point);
    DiggingSpawnPoint* LinkedSpawnPoint() const;
    // Lets its hit particle finish, then takes the particle away.
    void Unload();

    // IHitable
    Veltrane::InteractionAnimationType InteractionAnimationType() const override {
        return Veltrane::InteractionAnimationType::Digging;
    }
    engine::Transform* SnappingTransform() const override;
    bool IsActive() const override;
    bool IsMutlipleObjectsHitRestricted() const override { return true; }
    std::int32_t HittableID() const override { return 0; }
    bool HasSnappingDistance() const override { return false; }
    float SnappingDistance() const override { return kSnappingDistance; }
    float SnappingSpeedMultiplier() const override { return kSnappingSpeedMultiplier; }
    bool RotateBeforeHit() const override { return true; }
    void ActivateInteractionAnimation(Interaction& interaction) override;
    void GetHit(engine::Vector3 hitSourcePosition, bool drop, IHitter* hitter) override;
    // Only once the shovel is earned, where the shovel is needed at all.
    bool IsHittable() const override;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void DigUpChest();
    void ThrowDrops(engine::Vector3 hitSourcePosition, IHitter* hitter);
    void PlayHitParticle();

    engine::Ref<DiggingSpawnPoint> linkedSpawnPoint;
    std::shared_ptr<TweenCase> spawnTweenCase;
    std::shared_ptr<TweenCase> particleTweenCase;
};

}  // namespace Veltrane
