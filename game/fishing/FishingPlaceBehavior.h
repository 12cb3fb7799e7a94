#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/currencies/CurrencyType.h"
#include "game/core/utils/DuoFloat.h"
#include "game/drops/IGroundOpenable.h"
#include "game/sources/AbstractHitableBehavior.h"
#include "game/workers/IFishingPlace.h"
#include "game/world/IWorldElement.h"

namespace engine {
class ParticleSystem;
}

namespace Veltrane {

class FishingRodToolBehavior;
class FishingTask;
class TweenCase;

// A spot on the water where a rod catches fish, one a catch: the fish jumps
// from the float to the catcher. A place is active only for a while: used up
// after its catches, it rests for its respawn time while another place takes
// over; left alone until its lifetime ends, it hands over at once.
//
// Health and damage are single precision, as for resource sources: 5 catches
// to destroy take 6. While active it offers its world's workers a fishing
// task.
class FishingPlaceBehavior : public AbstractHitableBehavior,
                             public IGroundOpenable,
                             public IWorldElement,
                             public IFishingPlace {
public:
    static constexpr const char* kFishingPointName = "[FISHING POINT]";
    static constexpr float kMaxHealth = 1.0f;
    static constexpr float kDropDisableTime = 30.0f;
    static constexpr float kCatchFlightDuration = 0.3f;
    static constexpr float kCatchFlightUpOffset = 4.0f;

    // Set on the component.
    std::int32_t id = 0;
    bool isHelperTaskActive = true;
    int hitsToDestroy = 10;
    float respawnDuration = 5.0f;
    DuoFloat lifetime;
    engine::Ref<engine::AudioClip> hitAudioClip;
    CurrencyType dropType = CurrencyType::Fish;
    int dropRate = 1;
    engine::Ref<engine::ParticleSystem> visualsParticleSystem;
    engine::Ref<engine::ParticleSystem> catchParticleSystem;
    engine::Ref<engine::Transform> fishingPointTransform;

    // IFishingPlace
    bool IsHelperTaskActive() const override { return isHelperTaskActive; }
    float Health() const override { return health; }
    AbstractHitableBehavior* Hittable() override { return this; }

    float DamagePerHit() const { return damagePerHit; }
    FishingTask* Task() const { return fishingTask.get(); }
    static constexpr float MaxHealth() { return kMaxHealth; }
    engine::Vector3 Position() const { return transform()->position(); }
    engine::Transform* MovingFishingPoint() const { return movingFishingPointTransform.get(); }

    void Spawn(bool autoDespawn);
    void Despawn();
    void ForceSpawn();
    // Not active and not resting after being used up.
    bool CanBeRespawn() const;

    // IHitable
    engine::Transform* SnappingTransform() const override;
    bool IsMutlipleObjectsHitRestricted() const override { return true; }
    std::int32_t HittableID() const override { return id; }
    void ActivateInteractionAnimation(Interaction& interaction) override;
    void GetHit(engine::Vector3 hitSourcePosition, bool drop, IHitter* hitter) override;
    bool IsHittable() const override;

    // IGroundOpenable
    void OnGroundOpen(bool immediately) override;
    void OnGroundHidden(bool immediately) override;

    // IWorldElement
    int InitialisationOrder() const override { return 0; }
    BaseWorldBehavior* LinkedWorldBehavior() const override;
    void SetLinkedWorldBehavior(BaseWorldBehavior* world) override;
    void OnWorldLoaded() override {}
    void OnWorldUnloaded() override {}

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void CatchFish(engine::Vector3 hitSourcePosition, IHitter* hitter);
    void UseUp();
    void StopVisuals();
    void ActivateTask();
    void DisableTask();

    engine::Ref<BaseWorldBehavior> linkedWorld;
    engine::Ref<FishingRodToolBehavior> fishingRodToolBehavior;
    engine::Ref<engine::Transform> movingFishingPointTransform;
    engine::Vector3 defaultFishingPointPosition;
    float damagePerHit = 0.0f;
    float health = kMaxHealth;
    std::shared_ptr<TweenCase> respawnCase;
    std::shared_ptr<TweenCase> despawnTweenCase;
    std::shared_ptr<FishingTask> fishingTask;
};

}  // namespace Veltrane
