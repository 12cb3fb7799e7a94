#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/drops/DropAnimation.h"
#include "game/drops/IGroundOpenable.h"
#include "game/resources/ResourcesList.h"
#include "game/sources/AbstractHitableBehavior.h"
#include "game/world/IWorldElement.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Veltrane {

class GatheringUpgrade;
class Pool;
class GatheringTask;
class ResourceVisualStage;
class TweenCase;

// A tree, rock or bush: a health of 1 that each hit lowers by a fixed share,
// visual stages that break one by one as the health falls past their
// thresholds and throw the stage's share of the drop, and regrowth after a
// pause (when emptied, or when left alone after a stage broke).
//
// Health, damage and thresholds are single-precision floats on purpose: the
// number of hits a source takes depends on their rounding (5 hits to destroy
// take 6 hits).
class ResourceSourceBehavior : public AbstractHitableBehavior, public IWorldElement, public IGroundOpenable {
public:
    static constexpr float kMaxHealth = 1.0f;
    static constexpr float kRegrowActivationDelay = 0.3f;
    static constexpr float kGroundScaleDuration = 0.3f;
    static constexpr float kBounceScale = 0.9f;
    static constexpr float kHitTweenDuration = 0.1f;
    static constexpr float kDropDisableTime = 30.0f;
    static constexpr float kAutoPickDelay = 0.5f;
    static constexpr float kTiltUp = 0.5f;
    static constexpr float kTiltOutDuration = 0.1f;
    static constexpr float kTiltBackDuration = 0.15f;
    static constexpr float kWorldLoadDelay = 0.1f;
    static constexpr const char* kRotatingParentName = "RotatingParent";
    static constexpr const char* kEmptyStageName = "Empty Stage";
    static constexpr const char* kWorldLoadOperation = "worldLoad";
    static constexpr const char* kObjectNameSuffix = " Resource Source";

    // Set on the component.
    std::int32_t hittableId = 0;
    bool restrictMultipleHit = false;
    int hitsToDestroy = 10;
    float respawnDuration = 5.0f;
    engine::Ref<engine::ParticleSystem> hitParticle;
    engine::Ref<engine::AudioClip> hitAudioClip;
    bool bounceOnHit = false;
    bool tiltOnHit = false;
    float tiltMultiplier = 0.0f;
    bool isHelperTaskActive = true;
    int helperTaskType = 0;
    int helperTaskPriority = 0;
    ResourcesList drop;
    int dropRate = 1;
    // How the thrown drops fly; none is the drops' own short arc.
    engine::Ref<DropAnimation> dropAnimation;
    engine::Ref<engine::Transform> visualsParent;

    // Raised by the first hit of a whole source (again after each regrowth).
    static engine::Event<> OnFirstTimeHit;

    float DamagePerHit() const { return damagePerHit; }
    float Health() const { return health; }
    float LastTimeGotHit() const { return lastTimeGotHit; }
    const ResourcesList& Drop() const { return dropList; }
    GatheringTask* Task() const { return gatheringTask.get(); }
    const std::vector<engine::Ref<ResourceVisualStage>>& HarvestStages() const { return harvestStages; }
    engine::Transform* RotatingParent() const { return rotatingParent.get(); }

    // IHitable
    bool IsMutlipleObjectsHitRestricted() const override { return restrictMultipleHit; }
    std::int32_t HittableID() const override { return hittableId; }
    void GetHit(engine::Vector3 hitSourcePosition, bool drop, IHitter* hitter) override;
    bool IsHittable() const override;

    // The damage per hit follows the gathering upgrade's stage value; the
    // health a source has already lost is kept.
    void OnGatheringUpgraded(float stageValue);
    void Respawn();

    // IWorldElement
    int InitialisationOrder() const override { return 0; }
    BaseWorldBehavior* LinkedWorldBehavior() const override;
    void SetLinkedWorldBehavior(BaseWorldBehavior* world) override;
    void OnWorldLoaded() override;
    void OnWorldUnloaded() override;

    // IGroundOpenable
    void OnGroundOpen(bool immediately) override;
    void OnGroundHidden(bool immediately) override;

    // Level-design helpers; nothing in the game calls them.
    // Names the object after the first kind it drops ("Wood Resource Source").
    void UpdateObjectNameDev();
    // A random heading about the vertical axis; the other two angles stay.
    void ApplyRandomRotationDev();
    // Logs the gathering task's state.
    void DebugTask() const;

    // Pieces of `amount` units at `dropRate` units each: at least one piece,
    // the last carrying what the division leaves.
    static std::vector<std::int32_t> SplitIntoPieces(std::int32_t amount, int rate);

    static void Reset();

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void MakeRotatingParent();
    void RegisterGatheringTask();
    void CollectStages();
    void SplitDropOverStages();
    void SubscribeToGatheringUpgrade();
    float GatheringStageValue() const;
    void ThrowDrops(ResourceVisualStage& stage, engine::Vector3 hitSourcePosition, IHitter* hitter);
    // The kind's drop pool, or null (told as an error).
    Pool* DropPoolOf(CurrencyType type) const;
    void PlayHitFeedback();
    void Tilt();
    void KillCase(std::shared_ptr<TweenCase>& tweenCase);
    engine::Transform* Visuals() const;

    float damagePerHit = 0.0f;
    float health = kMaxHealth;
    float lastTimeGotHit = 0.0f;
    ResourcesList dropList;
    std::vector<engine::Ref<ResourceVisualStage>> harvestStages;
    engine::Vector3 defaultScale{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Transform> rotatingParent;
    engine::Ref<BaseWorldBehavior> linkedWorld;
    engine::Ref<GatheringUpgrade> gatheringUpgrade;
    std::shared_ptr<GatheringTask> gatheringTask;
    std::shared_ptr<TweenCase> respawnCase;
    std::shared_ptr<TweenCase> hitCase;
    std::shared_ptr<TweenCase> tiltCase;
    std::shared_ptr<TweenCase> groundCase;
    bool isAwake = false;
};

}  // namespace Veltrane
