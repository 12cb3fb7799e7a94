#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/CharacterGraphicsHolder.h"
#include "game/player/HealthBehavior.h"
#include "game/player/ICharacter.h"
#include "game/player/ICharacterGraphics.h"
#include "game/player/PlayerGraphics.h"
#include "game/player/PlayerHitting.h"
#include "game/player/PlayerInventory.h"
#include "game/player/PlayerResourceIndicator.h"
#include "game/player/PlayerWaterDetector.h"
#include "game/sources/IHitter.h"
#include "game/tools/Interaction.h"
#include "game/upgrades/GlobalUpgradeType.h"
#include "game/zones/IResourceGiver.h"
#include "game/zones/IResourceTaker.h"

namespace engine {
class Animator;
class Collider;
class Transform;
}  // namespace engine

namespace Veltrane {

class AbstactGlobalUpgrade;
class Currency;
class FlyingResourceAnimation;
class FlyingResourceBehavior;
class PlayerAnimationHandler;
class PlayerHittableTrigger;
class PlayerResourcesTrigger;
class MovementSpeedUpgrade;
class SwimmingDurationUpgrade;

// The player character, on the root of the player template. The world spawns
// it at its spawn point and initialises it. Each frame it walks where the
// active input source points, turning towards it, at the speed of its
// movement upgrade, half as fast in the water. It does not go through
// physics: its position is set directly and its navigation agent keeps it on
// the mesh, so a player held at a ledge is stuck there until it drops down.
// In the water it spends swimming energy and drowns when that runs out. In
// transfer zones it hands over what it carries and receives what flies to it.
class PlayerBehavior : public engine::Component,
                       public ICharacter,
                       public ICharacterGraphics<Veltrane::PlayerGraphics>,
                       public IHitter,
                       public IResourceGiver,
                       public IResourceTaker {
public:
    static constexpr float kMinInputSqrMagnitude = 0.025f;
    static constexpr float kSwimmingSpeedFactor = 0.5f;
    static constexpr float kRotationLerp = 0.2f;
    static constexpr float kLedgeProbeDistance = 10.0f;
    static constexpr float kLedgeAlignment = 0.01f;
    static constexpr int kStuckFramesToFall = 4;
    static constexpr float kFallHeightDelay = 0.1f;
    static constexpr float kFallSpeedFactor = 1.5f;
    static constexpr float kSwimmingEnergyRecoverySeconds = 3.0f;
    static constexpr float kIdleMovementDecay = 0.8f;
    static constexpr float kSwimmingMultiplierRate = 4.0f;
    // Health comes back, a full bar in 3 s, once 5 s have passed without a hit.
    static constexpr float kHealthRestoreDelay = 5.0f;
    static constexpr float kHealthRestoreSeconds = 3.0f;
    // Death fades the overlay in over 2 s; the respawn under it, then 0.3 s out.
    static constexpr float kDeathOverlayDuration = 2.0f;
    static constexpr float kRespawnOverlayHideDuration = 0.3f;

    // Animator parameters of the model.
    static constexpr const char* kRunParameter = "Run";
    static constexpr const char* kMovementMultiplierParameter = "Movement Multiplier";
    static constexpr const char* kSwimmingMultiplierParameter = "Swimming Multiplier";
    static constexpr const char* kHarvestingMultiplierParameter = "Harvesting Multiplier";
    static constexpr const char* kTiredMultiplierParameter = "Tired Multiplier";
    static constexpr const char* kFallingParameter = "Falling";
    static constexpr const char* kDieParameter = "Die";

    // Set on the template.
    engine::Ref<HealthBehavior> healthBehavior;
    engine::Ref<HealthBehavior> swimmingEnergyBehavior;
    int health = 100;
    int swimmingEnergy = 100;
    float jumpHighDifference = 0.5f;
    engine::Ref<PlayerWaterDetector> waterDetector;
    engine::Ref<engine::ParticleSystem> fallingParticle;
    engine::Ref<engine::ParticleSystem> waterFallingParticle;
    engine::Ref<Veltrane::PlayerGraphics> playerGraphics;
    engine::Ref<engine::Collider> characterCollider;
    engine::Ref<PlayerHittableTrigger> hittableTrigger;
    engine::Ref<PlayerResourcesTrigger> resourcesTrigger;
    engine::Ref<PlayerAnimationHandler> animationHandler;
    // The model's animator, which plays the work animation.
    engine::Ref<engine::Animator> modelAnimator;
    // Flight of resources flying to the player; none keeps each one's own.
    engine::Ref<FlyingResourceAnimation> customFlyingResourceAnimation;
    // One unit above the player's feet: where flying resources land.
    engine::Ref<engine::Transform> resourceDestination;

    bool IsMovementEnabled = false;

    static engine::Ref<PlayerBehavior> playerBehavior;
    static PlayerBehavior* GetBehavior() { return playerBehavior.get(); }
    static engine::Vector3 Position();
    static engine::Vector3 Forward();
    static engine::Transform* InstanceTransform();
    static bool IsRunning();
    static float DistanceSqr(const engine::Transform* other);

    void Initialise();
    void Unload();
    void Disable();
    void Warp(const engine::Transform* target);
    void Warp(engine::Vector3 position);
    bool IsInitialised() const { return isInitialised; }

    bool IsSwimming() const { return isSwimming; }
    float HungrySpeedCoef() const;
    HealthBehavior* Health() const { return healthBehavior.get(); }
    HealthBehavior* SwimmingEnergy() const { return swimmingEnergyBehavior.get(); }
    Veltrane::PlayerGraphics* PlayerGraphics() const { return playerGraphics.get(); }
    float Speed() const { return speed; }
    float MaxSpeed() const { return maxSpeed; }
    float Acceleration() const { return acceleration; }
    int JumpCounter() const { return jumpCounter; }
    bool IsFalling() const { return isFalling; }
    float LastTimeGotHit() const { return lastTimeGotHit; }

    // Reach, called by the hittable sensor and by used-up hittables.
    void OnResourceInRange(IHitable* hitable) { hitting.OnResourceInRange(hitable); }
    void OnHittableOutsideRangeOrCompleted(IHitable* hitable) { hitting.OnHittableOutsideRangeOrCompleted(hitable); }
    void StopHittingAnimation() { hitting.StopHittingAnimation(); }
    // The work animation's strike lands.
    void OnResourceHit() { hitting.OnResourceHit(); }
    bool IsHitting() const { return hitting.IsHitting(); }
    const PlayerHitting& Hitting() const { return hitting; }
    Veltrane::Interaction& Interaction() { return interaction; }

    // IResourcePicker: nothing is brought to the player; it picks drops up by
    // walking over them.
    bool AutoPickResources() const override { return false; }
    engine::Transform* SnappingTransform() const override { return transform(); }
    // Carried kinds go into the inventory while it has room (a drop that only
    // partly fits is taken whole); other kinds go straight to the currencies.
    void OnResourcePickPerformed(ResourceDropBehavior* drop) override;
    void ShowResourceIndicator(CurrencyType type, std::int32_t amount) {
        resourceIndicator.ShowResourceIndicator(type, amount);
    }
    const PlayerResourceIndicator& ResourceIndicator() const { return resourceIndicator; }

    // ICharacter
    engine::Transform* Transform() const override;
    bool IsPlayer() const override { return true; }
    bool IsDead() const override { return isDead; }
    engine::Collider* CharacterCollider() const override { return characterCollider.get(); }
    void TakeDamage(const DamageSource& source, engine::Vector3 hitPosition, bool shouldFlash) override;

    // ICharacterGraphics: the model now worn becomes the player's model.
    void OnGraphicsUpdated(Veltrane::PlayerGraphics* graphics) override;
    void OnGraphicsUnloaded(Veltrane::PlayerGraphics*) override {}
    const CharacterGraphicsHolder<Veltrane::PlayerGraphics>& GraphicsHolder() const { return graphicsHolder; }

    static void Reset();

    // Seconds between two "FULL!" texts.
    static constexpr int FULL_FLOATING_TEXT_DELAY = 2;
    // The floating-text style "FULL!" shows in.
    static const std::int32_t FULL_FLOATING_TEXT_HASH;

    PlayerInventory& Inventory() { return inventory; }
    // The kinds transfer zones may hand to the player.
    std::vector<CurrencyType>& RequiredResources() { return requiredResources; }
    void OnInventoryCapacityChanged();
    // "FULL!" over the player, at most once per delay unless forced.
    void ShowFullFloatingText(bool force);
    // A transfer zone had something for the player that it could not take.
    void Rejected() override;

    // Raised when a flying resource starts towards the player.
    static engine::Event<FlyingResourceBehavior*> OnResourceWillBeReceived;

    // IResourceGiver: what the player carries, while it stands still.
    engine::Vector3 FlyingResourceSpawnPosition() const override;
    float LastTimeResourceGiven() const override { return lastTimeResourceGiven; }
    bool IsResourceGivingBlocked() const override { return isRunning; }
    bool HasResource(const Resource& resource) const override;
    std::int32_t GetResourceCount(CurrencyType type) const override;
    void GiveResource(const Resource& resource) override;
    bool HasResources() const override { return inventory.CurrentCapacity() > 0; }

    // IResourceTaker: carried kinds up to the free capacity, others without limit.
    void TakeResource(FlyingResourceBehavior* flyingResource, bool fromPlayer) override;
    const std::vector<CurrencyType>& RequiredResources() const override { return requiredResources; }
    engine::Vector3 FlyingResourceDestination() const override;
    std::int32_t RequiredMaxAmount(CurrencyType type) const override;
    bool IsResourceTakingBlocked() const override;
    int ResourcesYetToReachCounter() const { return resourcesYetToReachCounter; }

    // The kinds of food join and leave what transfer zones may hand over,
    // as the energy meter fills and empties.
    void AddAcceptableResoruces(const std::vector<CurrencyType>& kinds);
    void RemoveAcceptableResoruces(const std::vector<CurrencyType>& kinds);

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    // Dresses the player in the selected skin; a skin without a model of its
    // own keeps the model the template was built with.
    void SetUpGraphics();
    // A model that replaces another takes over the work animation: its hand
    // holds the tool and, once set-up is done, its animator plays the work
    // and its animation events strike.
    void MoveWorkAnimationOnto(Veltrane::PlayerGraphics& previous, Veltrane::PlayerGraphics& worn);
    void RecalculateSpeed();
    void SwitchAgentOnWhenMeshIsReady();
    void SubscribeToWaterDetector();
    void ResetListenerRotation();
    void UpdateMovement();
    void Move(engine::Vector3 input, float deltaTime);
    void Stand();
    void CheckLedge();
    void UpdateSwimming(float deltaTime);
    void RestoreSwimmingEnergy(float deltaTime);
    void RestoreHealth(float deltaTime);
    void OnHit(const DamageSource& source, bool shouldFlash);
    void Die();
    // Under the full overlay: back at the world's spawn point, whole again.
    void Respawn();
    // Hitting and harvesting the targets in range comes last in the frame.
    void UpdateHitting();
    engine::Routine FallDown(engine::Vector3 landing);
    void PlayPickUpSound(const Currency& currency) const;
    float SwimmingDurationSeconds() const;
    engine::Animator* Animator() const;

    void OnPlayerOnWater(bool onWater);
    void OnPlayerSwimming(bool swimming);
    void OnSwimmingMultiplierChanged(float multiplier);
    void OnGlobalUpgraded(GlobalUpgradeType type, AbstactGlobalUpgrade* upgrade);
    void OnEnergyChanged();

    Veltrane::Interaction interaction;
    CharacterGraphicsHolder<Veltrane::PlayerGraphics> graphicsHolder;
    PlayerHitting hitting;
    PlayerInventory inventory;
    PlayerResourceIndicator resourceIndicator;
    engine::Subscription capacitySubscription;
    std::vector<CurrencyType> requiredResources;
    bool inventoryWasFull = false;
    float lastTimeResourceGiven = 0.0f;
    int resourcesYetToReachCounter = 0;
    float lastFullMessageTime = 0.0f;
    std::string lastLoggedLoad;
    bool isInitialised = false;
    bool isDead = false;
    bool isSwimming = false;
    bool isRunning = false;
    bool isFalling = false;
    float speed = 0.0f;
    float maxSpeed = 0.0f;
    float acceleration = 0.0f;
    int jumpCounter = 0;
    float lastTimeGotHit = 0.0f;
    engine::Vector3 playerPrevPos;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Transform> audioListenerTransform;
    MovementSpeedUpgrade* speedUpgrade = nullptr;
    SwimmingDurationUpgrade* swimmingUpgrade = nullptr;
    engine::Subscription upgradeSubscription;
    engine::Subscription energySubscription;
};

}  // namespace Veltrane
