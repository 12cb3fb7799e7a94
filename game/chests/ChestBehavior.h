#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/chests/ChestSave.h"
#include "game/core/currencies/CurrencyPrice.h"
#include "game/core/save/SaveRecord.h"
#include "game/drops/DropAnimation.h"
#include "game/drops/IGroundOpenable.h"
#include "game/navigation/IDistanceToggle.h"
#include "game/resources/ResourcesList.h"
#include "game/sources/IHitable.h"
#include "game/world/IWorldElement.h"

namespace engine {
class Animator;
class BoxCollider;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Veltrane {

class AnimatorEventListener;
class ChestUIBehavior;
class IResourcePicker;
class ResourceDropBehavior;
class TweenCase;

// A chest full of resources. It may first have to be unlocked (paid for, or
// through the ad button of its canvas); then the first hit opens it: it throws
// its content as drops around itself, plays the reward sound and shrinks
// away. Its saved record keeps it from coming back once opened.
class ChestBehavior : public engine::Component,
                      public IDistanceToggle,
                      public IWorldElement,
                      public IHitable,
                      public IGroundOpenable {
public:
    enum class UnlockType { Unlocked = 0, Purchase = 1, Ad = 2 };
    using ChestCallback = engine::Event<ChestBehavior&>;

    static constexpr float kActivationDistance = 3.0f;
    static constexpr float kSnappingSpeedMultiplier = 10.0f;
    static constexpr float kDropDisableTime = 30.0f;
    static constexpr float kAutoPickDelay = 0.5f;
    static constexpr float kDisableDelay = 2.0f;
    static constexpr float kDisableDuration = 0.3f;
    static constexpr const char* kSpawnState = "Spawn";
    static constexpr const char* kOpenState = "Open";
    static constexpr const char* kIsPlayerNearParameter = "IsPlayerNear";
    static constexpr const char* kOpenParticleOperation = "PlayChestOpenParticle";

    // Set on the component.
    engine::Ref<engine::Animator> animatorRef;
    engine::Ref<ChestUIBehavior> chestUI;
    engine::Ref<DropAnimation> dropAnimation;
    engine::Ref<engine::ParticleSystem> openParticleSystem;
    engine::Ref<engine::Transform> resourcesSpawnPoint;
    // The box around the spawn point in which the drops start.
    engine::Vector3 spawnZone;
    bool isManuallyPlacedInWorld = false;
    std::string uniqueSaveID;
    ResourcesList drop;
    int valueOfSingleDropItem = 1;
    UnlockType unlockType = UnlockType::Unlocked;
    CurrencyPrice unlockPrice;

    ChestCallback ChestUnlocked;
    ChestCallback ChestOpened;

    // Once only: an opened record hides the chest at once; otherwise it plays
    // its spawn animation, locked or not by its type.
    void Initialise(SaveRecord<ChestSave> save);
    // The collider is off for the delay, so a fresh chest is not struck by
    // the swing that made it.
    void ActivateColliderWithDelay(float delay);
    void SetUnlockType(UnlockType type, CurrencyPrice price);
    void SetDrop(ResourcesList content, int singleDropValue);
    void SetDropAnimation(DropAnimation* animation) { dropAnimation = animation; }
    void UnlockChest();
    void PlayChestOpenParticle();

    bool IsUnlocked() const { return isUnlocked; }
    bool IsOpened() const { return isOpened; }
    bool IsInitialised() const { return isInitialised; }
    const CurrencyPrice& UnlockPrice() const { return unlockPrice; }
    const SaveRecord<ChestSave>& Save() const { return chestSave; }

    // Pieces of `amount` of `single` units each, the last with the rest; at
    // least one piece. A single value below 1 counts as 1.
    static std::vector<std::int32_t> SplitDrop(std::int32_t amount, int single);
    // Every piece of `content` from its kind's drop pool, initialised and
    // thrown from `thrower`; automatic pickers get them after a short delay.
    // `startOf` gives each drop's start, from the drop itself.
    using DropStart = std::function<engine::Vector3(const ResourceDropBehavior&)>;
    static void ThrowContent(const ResourcesList& content, int single, DropAnimation* animation,
                             engine::Transform* thrower, engine::Vector3 hitSourcePosition, IResourcePicker* picker,
                             const std::string& logPrefix, const DropStart& startOf);

    // IDistanceToggle
    bool DistanceToggleActivated() const override { return true; }
    bool IsDistanceToggleInCloseMode() const override { return isDistanceToggleInCloseMode; }
    float ActivationDistanceOfDT() const override { return kActivationDistance; }
    engine::Vector3 OriginPositionOfDT() const override;
    void PlayerEnteredZone() override;
    void PlayerLeavedZone() override;

    // IWorldElement
    int InitialisationOrder() const override { return 0; }
    BaseWorldBehavior* LinkedWorldBehavior() const override;
    void SetLinkedWorldBehavior(BaseWorldBehavior* world) override;
    void OnWorldLoaded() override {}
    void OnWorldUnloaded() override;

    // IHitable
    Veltrane::InteractionAnimationType InteractionAnimationType() const override {
        return Veltrane::InteractionAnimationType::Default;
    }
    engine::Transform* SnappingTransform() const override;
    bool IsActive() const override { return !isOpened && isUnlocked; }
    bool IsMutlipleObjectsHitRestricted() const override { return true; }
    std::int32_t HittableID() const override { return 0; }
    bool HasSnappingDistance() const override { return false; }
    float SnappingDistance() const override { return 0.0f; }
    float SnappingSpeedMultiplier() const override { return kSnappingSpeedMultiplier; }
    bool RotateBeforeHit() const override { return false; }
    void ActivateInteractionAnimation(Interaction& interaction) override;
    void GetHit(engine::Vector3 hitSourcePosition, bool drop, IHitter* hitter) override;
    bool IsHittable() const override { return true; }

    // IGroundOpenable
    void OnGroundOpen(bool immediately) override;
    void OnGroundHidden(bool immediately) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ThrowDrops(engine::Vector3 hitSourcePosition, IHitter* hitter);
    engine::Vector3 RandomPointInSpawnZone() const;
    void ShrinkAway();
    void SetPlayerNear(bool near);
    void StopCases();

    engine::Ref<AnimatorEventListener> animatorEventListener;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<BaseWorldBehavior> linkedWorld;
    SaveRecord<ChestSave> chestSave;
    std::shared_ptr<TweenCase> disableTweenCase;
    std::shared_ptr<TweenCase> colliderTweenCase;
    bool isOpened = false;
    bool isUnlocked = false;
    bool isDistanceToggleInCloseMode = false;
    bool isInitialised = false;
};

}  // namespace Veltrane
