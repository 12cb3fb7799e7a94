/*
 * Runs the player: movement, swimming, ledge falls, damage, death and respawn, and the taking and
 * giving of resources. Initialise wires the model, work animation, meters, upgrades and events
 * together, and OnFrame does nothing until it has finished or while the player is dead. Each frame
 * then moves the body, refills the meters and updates the hitting, which depends on the running
 * and swimming state just set. Resources in flight are held in a counter of their own until they
 * land, so that room is not promised twice. Events and delayed callbacks change the same state
 * between frames.
 */
#include "game/player/PlayerBehavior.h"

#include "game/player/PlayerSkinsController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/math/Maths.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "game/control/Control.h"
#include "game/controller/GameController.h"
#include "game/controller/GameData.h"
#include "game/core/audio/AudioClips.h"
#include "game/core/audio/AudioController.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/haptic/Haptic.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/ui/Overlay.h"
#include "game/drops/FlyingResourceBehavior.h"
#include "game/drops/ResourceDropBehavior.h"
#include "game/effects/FloatingTextController.h"
#include "game/energy/EnergyController.h"
#include "game/environment/EnvironmentController.h"
#include "game/fire/Fireplace.h"
#include "game/flow/GamePanelController.h"
#include "game/foliage/FoliageController.h"
#include "game/navigation/NavMeshController.h"
#include "game/player/DamageSource.h"
#include "game/player/PlayerAnimationHandler.h"
#include "game/player/PlayerHittableTrigger.h"
#include "game/player/PlayerResourcesTrigger.h"
#include "game/resources/Resource.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "game/upgrades/GlobalUpgradesEventsHandler.h"
#include "game/upgrades/MovementSpeedUpgrade.h"
#include "game/upgrades/SwimmingDurationUpgrade.h"
#include "game/world/WorldBehavior.h"
#include "game/world/WorldController.h"

namespace Veltrane {

namespace {

// Areas a ledge may drop the player onto: ground, water and the water's edge.
constexpr int kLandingMasks[] = {1, 8, 16};
// Energy at or below this counts as used up, so a tiny float remainder does not keep the tired
// animation value at 0.
constexpr float kTiredEnergyThreshold = 0.001f;

// Compares the whole mask and not single bits: 8 matches, but 9, which is 1 and 8 together, does
// not.
bool IsLandingArea(int mask) {
    for (int landing : kLandingMasks)
        if (mask == landing) return true;
    return false;
}

std::string Describe(const engine::Vector3& p) { return engine::Format("({0:F2}, {1:F2}, {2:F2})", p.x, p.y, p.z); }

}  // namespace

// The current player, set by Initialise and cleared by OnDestroy or Reset. The static helpers
// below answer with a fallback while it is empty.
engine::Ref<PlayerBehavior> PlayerBehavior::playerBehavior;
engine::Event<FlyingResourceBehavior*> PlayerBehavior::OnResourceWillBeReceived;
const std::int32_t PlayerBehavior::FULL_FLOATING_TEXT_HASH =
    FloatingTextController::GetHash(PlayerResourceIndicator::kFloatingTextStyle);

engine::Vector3 PlayerBehavior::Position() {
    return playerBehavior ? playerBehavior->transform()->position() : engine::Vector3{};
}

engine::Vector3 PlayerBehavior::Forward() {
    return playerBehavior ? playerBehavior->transform()->forward() : engine::Vector3::forward();
}

engine::Transform* PlayerBehavior::InstanceTransform() {
    return playerBehavior ? playerBehavior->transform() : nullptr;
}

bool PlayerBehavior::IsRunning() { return playerBehavior && playerBehavior->isRunning; }

// The result is squared, so 3 units apart gives 9 and limits must be squared too. A null transform
// is infinitely far, which makes it lose a search for the nearest.
float PlayerBehavior::DistanceSqr(const engine::Transform* other) {
    if (!other) return engine::Maths::Infinity;
    return (other->position() - Position()).sqrMagnitude();
}

engine::Transform* PlayerBehavior::Transform() const { return transform(); }

engine::Animator* PlayerBehavior::Animator() const { return playerGraphics ? playerGraphics->Animator() : nullptr; }

float PlayerBehavior::HungrySpeedCoef() const { return EnergyController::LowEnergySpeedCoef(); }

// Can run again on the same player: the event subscriptions made here are removed before they are
// added, so a handler does not end up being called twice for one event.
void PlayerBehavior::Initialise() {
    rb = GetComponent<engine::Rigidbody>();
    playerBehavior = this;
    agent = GetComponent<engine::NavMeshAgent>();
    // The agent stays off until the navigation mesh is ready; SwitchAgentOnWhenMeshIsReady turns
    // it on.
    if (agent) agent->setEnabled(false);
    inventoryWasFull = false;
    lastLoggedLoad.clear();
    inventory.Initialise(this);
    requiredResources.assign(kAllCurrencyTypes.begin(), kAllCurrencyTypes.end());
    inventory.CapacityChanged.Remove(capacitySubscription);
    capacitySubscription = inventory.CapacityChanged.Add(this, [this] { OnInventoryCapacityChanged(); });
    {
        // The first count of the load waits for the next frame, and the Ref covers a player
        // destroyed before then.
        engine::Ref<PlayerBehavior> player = this;
        Tween::NextFrame([player] {
            if (player) player->OnInventoryCapacityChanged();
        });
    }

    audioListenerTransform = AudioController::AttachAudioListener(transform());

    speedUpgrade = GlobalUpgradesController::GetUpgrade<MovementSpeedUpgrade>(GlobalUpgradeType::MovementSpeed);
    GlobalUpgradesEventsHandler::OnUpgraded.RemoveOwner(this);
    GlobalUpgradesEventsHandler::OnUpgraded.Add(
        this, [this](GlobalUpgradeType type, AbstactGlobalUpgrade* upgrade) { OnGlobalUpgraded(type, upgrade); });
    swimmingUpgrade =
        GlobalUpgradesController::GetUpgrade<SwimmingDurationUpgrade>(GlobalUpgradeType::SwimmingDuration);

    // Needs the agent and speedUpgrade, both fetched above; without the upgrade the default
    // stage's speed would be used.
    RecalculateSpeed();
    SwitchAgentOnWhenMeshIsReady();

    if (healthBehavior) {
        healthBehavior->Initialise(static_cast<float>(health));
        healthBehavior->ShowOnChange = true;
        healthBehavior->HideOnFull = true;
    }
    if (swimmingEnergyBehavior) {
        swimmingEnergyBehavior->Initialise(static_cast<float>(swimmingEnergy));
        swimmingEnergyBehavior->HideOnFull = true;
    }

    // Comes before the binding below because putting on a model sets modelAnimator and
    // animationHandler, which the interaction, the hitting and the handler need.
    SetUpGraphics();
    interaction.Initialise(modelAnimator.get());
    hitting.Initialise(transform(), &interaction, modelAnimator.get());
    if (PlayerHittableTrigger* trigger = hittableTrigger.get()) trigger->Init(this);
    if (PlayerResourcesTrigger* trigger = resourcesTrigger.get()) trigger->Init(this);
    if (PlayerAnimationHandler* handler = animationHandler.get()) handler->Inititalise(this, &interaction);

    IsMovementEnabled = true;
    FoliageController::RegisterFoliageAgent(transform());
    SubscribeToWaterDetector();

    EnergyController::OnEnergyChanged.RemoveOwner(this);
    EnergyController::OnEnergyChanged.Add(this, [this] { OnEnergyChanged(); });
    // Set last: it lets OnFrame start, and from here on a change of model also rebinds the work
    // animation.
    isInitialised = true;
}

void PlayerBehavior::SetUpGraphics() {
    graphicsHolder.Initialise(this, nullptr);
    // The template's model is worn first, so that a skin with a model of
    // its own replaces it rather than standing beside it.
    if (playerGraphics) graphicsHolder.LinkGraphics(playerGraphics.get());
    // With no active skin, or a skin without a prefab, the template's model stays on.
    PlayerSkinData* skin = PlayerSkinsController::GetActiveSkin();
    if (skin != nullptr && skin->Prefab() != nullptr) graphicsHolder.SetGraphics(skin->Prefab());
    if (skin != nullptr) engine::Log::Info("[PlayerBehavior]: wears the skin '" + skin->ID() + "'");
    PlayerSkinsController::SkinSelected.RemoveOwner(this);
    // Later choices go through the same holder, so they reach OnGraphicsUpdated and move the work
    // animation across.
    PlayerSkinsController::SkinSelected.Add(this, [this](PlayerSkinData* selected) {
        if (selected != nullptr && selected->Prefab() != nullptr) graphicsHolder.SetGraphics(selected->Prefab());
    });
}

void PlayerBehavior::OnGraphicsUpdated(Veltrane::PlayerGraphics* graphics) {
    // The model taken off is destroyed only at the end of the frame.
    engine::Ref<Veltrane::PlayerGraphics> previous = playerGraphics;
    // From here the fields point at the new model, so the old one is kept in previous for the
    // transfer at the end. The animation handler is replaced only if the new model has one.
    graphics->Inititalise(this);
    playerGraphics = graphics;
    modelAnimator = graphics->animator;
    if (PlayerAnimationHandler* handler = graphics->AnimationHandler()) animationHandler = handler;
    if (previous && previous.get() != graphics) MoveWorkAnimationOnto(*previous, *graphics);
}

void PlayerBehavior::MoveWorkAnimationOnto(Veltrane::PlayerGraphics& previous, Veltrane::PlayerGraphics& worn) {
    // A hand on the old model becomes the hand of the same name on the new
    // one, or the new model itself when it has none.
    engine::Transform* hand = interaction.toolHolderTransform.get();
    if (hand != nullptr && hand->IsChildOf(previous.transform())) {
        std::string path;
        // Builds the path from the hand upwards by putting each parent's name in front: "Hand"
        // becomes "Arm/Hand". The model's own name is left out because Find starts below it. If
        // the hand was the model's root, the path stays empty and the new root is used.
        for (const engine::Transform* t = hand; t != previous.transform(); t = t->parent())
            path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
        engine::Transform* counterpart = path.empty() ? nullptr : worn.transform()->Find(path);
        interaction.toolHolderTransform = counterpart != nullptr ? counterpart : worn.transform();
    }
    // Set-up binds the work animation to the model it ends up with.
    if (!isInitialised) return;
    // The work stops with the old model (its tool goes too) and starts again
    // on the new one as soon as the hitting next finds its target.
    hitting.StopHittingAnimation();
    // The same order as in Initialise: the interaction gets the new animator before the hitting
    // and the handler are bound to it.
    interaction.Initialise(modelAnimator.get());
    hitting.Initialise(transform(), &interaction, modelAnimator.get());
    if (PlayerAnimationHandler* handler = animationHandler.get()) handler->Inititalise(this, &interaction);
}

// Runs at set-up and after each movement speed upgrade. The values are kept in fields as well as
// on the agent, because Move and FallDown calculate with them even when there is no agent.
void PlayerBehavior::RecalculateSpeed() {
    const MovementSpeedStage* current = speedUpgrade ? speedUpgrade->GetCurrentStage() : nullptr;
    const MovementSpeedStage stage = current != nullptr ? *current : MovementSpeedStage{};
    maxSpeed = stage.playerMovementSpeed;
    acceleration = stage.playerAcceleration;
    if (!agent) return;
    agent->speed = maxSpeed;
    agent->acceleration = acceleration;
}

void PlayerBehavior::SwitchAgentOnWhenMeshIsReady() {
    engine::Ref<PlayerBehavior> self = this;
    NavMeshController::InvokeOrSubscribe([self] {
        // The mesh may become ready long after the request. A player who is falling by then is
        // skipped, since FallDown turns the agent on itself after landing, and an agent enabled in
        // mid-air would interfere with the fall.
        if (!self || !self->agent || self->isFalling) return;
        self->agent->setEnabled(true);
        // The body may have moved while the agent was off, so the agent is placed where the body
        // now stands.
        self->agent->Warp(self->transform()->position());
    });
}

void PlayerBehavior::SubscribeToWaterDetector() {
    if (!waterDetector) return;
    waterDetector->IsPlayerOnWater.RemoveOwner(this);
    waterDetector->IsPlayerSwimming.RemoveOwner(this);
    waterDetector->OnSwimmingMultiplierChanged.RemoveOwner(this);
    waterDetector->IsPlayerOnWater.Add(this, [this](bool onWater) { OnPlayerOnWater(onWater); });
    waterDetector->IsPlayerSwimming.Add(this, [this](bool swimming) { OnPlayerSwimming(swimming); });
    waterDetector->OnSwimmingMultiplierChanged.Add(this, [this](float value) { OnSwimmingMultiplierChanged(value); });
    // Activated after the handlers are in place, so the first change it reports is not missed.
    waterDetector->IsActive = true;
}

// The order matters: UpdateMovement sets isRunning, which UpdateHitting reads in the same frame.
// Death stops all of this, so the meters do not refill before the respawn.
void PlayerBehavior::OnFrame() {
    if (!isInitialised || isDead) return;
    ResetListenerRotation();
    UpdateMovement();
    RestoreHealth(engine::Time::deltaTime());
    RestoreSwimmingEnergy(engine::Time::deltaTime());
    UpdateHitting();
}

// Health returns once kHealthRestoreDelay has passed since the last hit survived. The rate follows
// the maximum, so filling from empty takes kHealthRestoreSeconds for a maximum of 50 or of 500.
void PlayerBehavior::RestoreHealth(float deltaTime) {
    if (!healthBehavior) return;
    const float maximum = healthBehavior->MaxHealth();
    if (healthBehavior->CurrentHealth() >= maximum) return;
    if (engine::Time::time() - lastTimeGotHit <= kHealthRestoreDelay) return;
    healthBehavior->Add(deltaTime * maximum / kHealthRestoreSeconds);
}

void PlayerBehavior::UpdateHitting() { hitting.Update(isRunning || isSwimming, engine::Time::deltaTime()); }

void PlayerBehavior::ResetListenerRotation() {
    // The listener is attached to the player and would turn with the body; undoing that each frame
    // keeps left and right fixed to the world.
    if (audioListenerTransform) audioListenerTransform->setRotation(engine::Quaternion::identity());
}

void PlayerBehavior::UpdateMovement() {
    const float deltaTime = engine::Time::deltaTime();
    IControlBehavior* control = Control::CurrentControl();
    const bool alive = !healthBehavior || healthBehavior->CurrentHealth() > 0.0f;
    // During a fall IsMovementEnabled is false, so the player goes through Stand while the tweens
    // move the body.
    const bool moving = IsMovementEnabled && control && control->IsMovementInputNonZero() &&
        control->MovementInput().sqrMagnitude() > kMinInputSqrMagnitude && alive;
    if (moving)
        Move(control->MovementInput(), deltaTime);
    else
        Stand();
    // Runs whether or not there is input, so swimming energy also drains while the player floats
    // still.
    UpdateSwimming(deltaTime);
}

void PlayerBehavior::Move(engine::Vector3 input, float deltaTime) {
    engine::Animator* animator = Animator();
    if (!isRunning) {
        isRunning = true;
        if (animator) animator->SetBool(kRunParameter, true);
        // Each run builds up from zero; leftover speed from the last run would make the start
        // jump.
        speed = 0.0f;
    }

    // With full input, a maximum speed of 4 and a hunger factor of 1 the target is 4. Half input
    // halves it, and swimming scales it by kSwimmingSpeedFactor.
    const float target = input.magnitude() * maxSpeed * HungrySpeedCoef() * (isSwimming ? kSwimmingSpeedFactor : 1.0f);
    speed = engine::Maths::MoveTowards(speed, target, acceleration * deltaTime);

    engine::Transform* body = transform();
    const float moved = engine::Vector3::Distance(playerPrevPos, body->position());
    // Compares the way really covered since the last move with half of what the target speed would
    // give. At full input with a target of 4 and a frame of 0.02 seconds, 0.08 is expected and
    // less than 0.04 counts as stuck. Early frames of a run can count too, while speed is still
    // building up.
    const bool stuck = moved < target * deltaTime * 0.5f;
    if (!stuck) jumpCounter = 0;

    // Stored before the step, so the next call measures this step together with whatever held the
    // body back after it.
    playerPrevPos = body->position();
    body->setPosition(body->position() + input * (deltaTime * speed));

    const float multiplier = maxSpeed > 0.0f ? speed / maxSpeed : 0.0f;
    if (animator) animator->SetFloat(kMovementMultiplierParameter, multiplier);
    // Against an obstacle the animator keeps its running value, while the graphics are told there
    // is no movement.
    if (playerGraphics) playerGraphics->SetMovementMultiplier(stuck ? 0.0f : multiplier);

    const engine::Quaternion look = engine::Quaternion::LookRotation(input.normalized());
    // Turns by a fixed share of the angle still left, so the turn is quick at first and eases into
    // the new direction.
    body->setRotation(engine::Quaternion::Lerp(body->rotation(), look, kRotationLerp));

    if (!isSwimming && stuck) CheckLedge();
}

void PlayerBehavior::Stand() {
    engine::Animator* animator = Animator();
    // Reads the last value back from the animator and shrinks it, so the run blends out over
    // several frames instead of stopping dead.
    const float multiplier = animator ? animator->GetFloat(kMovementMultiplierParameter) * kIdleMovementDecay : 0.0f;
    if (animator) animator->SetFloat(kMovementMultiplierParameter, multiplier);
    if (playerGraphics) playerGraphics->SetMovementMultiplier(multiplier);
    // True only in the first frame after a run, which keeps the parameter change and the log line
    // to one per stop.
    if (isRunning) {
        isRunning = false;
        if (animator) animator->SetBool(kRunParameter, false);
        if (!isFalling)
            engine::Log::Info("[PlayerBehavior]: the player stands at " + Describe(transform()->position()));
    }
    jumpCounter = 0;
}

// Looks for a landing place in front of a stuck player. The nearest point on the mesh must lie
// almost straight below the probe, within kLedgeAlignment on x and z, and lower than it by more
// than jumpHighDifference. A wall with level ground behind it therefore does not start a fall.
void PlayerBehavior::CheckLedge() {
    const engine::Vector3 probe = transform()->position() + transform()->forward();
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(probe, hit, kLedgeProbeDistance, engine::NavMesh::AllAreas)) return;
    const bool below = IsLandingArea(hit.mask) && std::fabs(hit.position.x - probe.x) < kLedgeAlignment &&
        std::fabs(hit.position.z - probe.z) < kLedgeAlignment && hit.position.y < probe.y - jumpHighDifference;
    if (!below) return;
    // Equality, not "at least", starts one routine as the count passes the limit. A frame of free
    // movement or a stand sets the count back to zero, so brief contact with an edge is not
    // enough.
    if (++jumpCounter == kStuckFramesToFall) StartRoutine(FallDown(hit.position));
}

// Takes control away from the input and the agent, moves the body with two tweens, waits for them
// and then hands control back. The agent has to be off, as it would pull the body back to the mesh
// it is leaving.
engine::Routine PlayerBehavior::FallDown(engine::Vector3 landing) {
    IsMovementEnabled = false;
    isFalling = true;
    if (agent) agent->setEnabled(false);
    if (playerGraphics) playerGraphics->SetDustEmission(false);
    engine::Log::Info("[PlayerBehavior]: the player drops down a ledge to " + Describe(landing));

    engine::Transform* body = transform();
    const float distance = engine::Vector3::Distance(body->position(), landing);
    // A drop 6 units away at a speed of 3 gives 2 seconds, which is then divided by
    // kFallSpeedFactor. A speed of zero gives no duration instead of a division by zero.
    const float duration = maxSpeed > 0.0f ? (distance / maxSpeed) / kFallSpeedFactor : 0.0f;
    // At high speeds the fall is shorter than the delay before the height
    // follows: the height then lands at once when the delay is over.
    const float heightDuration = engine::Maths::Max(duration - kFallHeightDelay, 0.0f);
    // The height starts late and speeds up while the sideways move starts at once and slows down,
    // so the body clears the edge before it sinks.
    TransformTweenCases::DOMoveY(body, landing.y, heightDuration, kFallHeightDelay)->SetEasing(Ease::Type::SineIn);
    TransformTweenCases::DOMoveXZ(body, landing.x, landing.z, duration)->SetEasing(Ease::Type::SineOut);
    if (engine::Animator* animator = Animator()) animator->SetBool(kFallingParameter, true);

    co_await engine::Wait::Seconds(duration);

    // Fetched again because the model can be exchanged during the wait. isSwimming is also read
    // only now, as the water detector may have reported the landing in water meanwhile.
    engine::Animator* animator = Animator();
    if (isSwimming && animator) animator->SetFloat(kSwimmingMultiplierParameter, 1.0f);
    if (animator) animator->SetBool(kFallingParameter, false);
    engine::ParticleSystem* splash = isSwimming ? waterFallingParticle.get() : fallingParticle.get();
    if (splash) splash->Play();
    if (playerGraphics) playerGraphics->SetDustEmission(true);
    isFalling = false;
    // The agent is enabled and moved to the landing place before input returns; otherwise it would
    // still hold the position from the top of the ledge.
    if (agent) {
        agent->setEnabled(true);
        agent->Warp(body->position());
    }
    IsMovementEnabled = true;
}

// Used as a divisor in UpdateSwimming, so a duration of zero is replaced by one second.
float PlayerBehavior::SwimmingDurationSeconds() const {
    const SwimmingDurationStage* stage = swimmingUpgrade ? swimmingUpgrade->GetCurrentStage() : nullptr;
    const float duration = stage != nullptr ? stage->durationInSeconds : SwimmingDurationStage{}.durationInSeconds;
    return duration == 0.0f ? 1.0f : duration;
}

void PlayerBehavior::UpdateSwimming(float deltaTime) {
    engine::Animator* animator = Animator();
    const float current = animator ? animator->GetFloat(kSwimmingMultiplierParameter) : 0.0f;
    if (!isSwimming) {
        // On land the swimming value runs down to 0 over several frames, which blends the
        // animation out.
        if (animator)
            animator->SetFloat(kSwimmingMultiplierParameter,
                               engine::Maths::Clamp(current - kSwimmingMultiplierRate * deltaTime, 0.0f, 1.0f));
        return;
    }
    if (swimmingEnergyBehavior) {
        // A maximum of 100 and a duration of 20 seconds drain 5 per second, or 0.1 in a frame of
        // 0.02 seconds.
        swimmingEnergyBehavior->Subtract(deltaTime * swimmingEnergyBehavior->MaxHealth() / SwimmingDurationSeconds());
        if (swimmingEnergyBehavior->CurrentHealth() <= 0.0f) {
            // Running out of energy deals damage equal to the maximum health, which is fatal at
            // whatever health is left. It goes through TakeDamage, so drowning follows the same
            // path as other deaths.
            const float maxHealth = healthBehavior ? healthBehavior->MaxHealth() : static_cast<float>(health);
            TakeDamage(DamageSource(maxHealth, nullptr), transform()->position(), false);
        }
    }
    // Starts from at least 0.1, so the swimming animation shows from the first frame in the water
    // and then rises to 1.
    if (animator)
        animator->SetFloat(
            kSwimmingMultiplierParameter,
            engine::Maths::Clamp(engine::Maths::Max(current, 0.1f) + kSwimmingMultiplierRate * deltaTime, 0.0f, 1.0f));
}

// Recovery happens out of the water only and has no delay after leaving it, unlike health. From
// empty it takes kSwimmingEnergyRecoverySeconds.
void PlayerBehavior::RestoreSwimmingEnergy(float deltaTime) {
    if (!swimmingEnergyBehavior || isSwimming) return;
    const float maximum = swimmingEnergyBehavior->MaxHealth();
    if (swimmingEnergyBehavior->CurrentHealth() >= maximum) return;
    swimmingEnergyBehavior->Add(deltaTime * maximum / kSwimmingEnergyRecoverySeconds);
}

void PlayerBehavior::TakeDamage(const DamageSource& source, engine::Vector3 /*hitPosition*/, bool shouldFlash) {
    // A player at zero health takes no more damage, so Die runs once per life; Restore in Respawn
    // opens the way for damage again.
    if (!healthBehavior || healthBehavior->CurrentHealth() <= 0.0f) return;
    healthBehavior->Subtract(source.Damage());
    if (swimmingEnergyBehavior && !swimmingEnergyBehavior->IsFull()) swimmingEnergyBehavior->DisableBar();
    if (healthBehavior->CurrentHealth() > 0.0f) {
        OnHit(source, shouldFlash);
        return;
    }
    Die();
}

void PlayerBehavior::OnHit(const DamageSource& source, bool shouldFlash) {
    if (shouldFlash && playerGraphics) playerGraphics->FlashOnHit();
    // Restarts the wait in RestoreHealth, so repeated hits keep health from coming back.
    lastTimeGotHit = engine::Time::time();
    if (Veltrane::AudioClips* clips = AudioController::AudioClips()) AudioController::PlaySound(clips->punch.get());
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    engine::Log::Info(engine::Format("[PlayerBehavior]: the player takes {0} damage, health {1}/{2}", source.Damage(),
                                     healthBehavior->CurrentHealth(), healthBehavior->MaxHealth()));
}

void PlayerBehavior::Die() {
    engine::Log::Info(std::string("[PlayerBehavior]: the player ") + (isSwimming ? "drowned" : "died") + " at " +
                      Describe(transform()->position()));
    if (GamePanelController::instance) GamePanelController::instance->GameReviveOn();
    if (GameController::instance) GameController::instance->isInside = false;
    if (swimmingEnergyBehavior) swimmingEnergyBehavior->DisableBar();
    // Stops OnFrame, and with it movement, refilling and hitting, until Respawn clears it.
    isDead = true;
    hitting.StopHittingAnimation();
    hitting.ClearHitableObjectsInRange();
    if (engine::Animator* animator = Animator()) animator->SetTrigger(kDieParameter);
    if (playerGraphics) playerGraphics->SetDustParticleStatus(false);
    // A world without a camp fire has no night creature to send away.
    if (Fireplace::instance && Fireplace::instance->NightCreature) Fireplace::instance->NightCreature->SetActive(false);
    EnvironmentController::ForceStartDayCycle();
    // isSwimming still holds its value from the moment of death, so it tells drowning from other
    // deaths.
    if (Veltrane::AudioClips* clips = AudioController::AudioClips())
        AudioController::PlaySound(isSwimming ? clips->playerDrowningSound.get() : clips->playerDeathSound.get());
    Haptic::Play(Haptic::HAPTIC_HARD);

    // The overlay calls back later and the player may be gone by then, hence the Ref.
    engine::Ref<PlayerBehavior> self = this;
    Overlay::Show(kDeathOverlayDuration, [self] {
        if (self) self->Respawn();
    });
}

// Called by the death overlay. The player is moved and reset while its object is inactive, then
// the meters are refilled before isDead is cleared, so the first live frame does not see zero
// health. The overlay is hidden last, once the player stands at the spawn point.
void PlayerBehavior::Respawn() {
    Veltrane::WorldBehavior* world = WorldController::WorldBehavior();
    if (world) world->SubworldHandler().DisableSubworld();
    gameObject()->SetActive(false);
    const engine::Transform* spawn = world ? world->SpawnPoint() : nullptr;
    // Without a world or a spawn point the player comes back where it died.
    const engine::Vector3 spawnPosition = spawn ? spawn->position() : transform()->position();
    if (agent)
        agent->Warp(spawnPosition);
    else
        transform()->setPosition(spawnPosition);
    hitting.StopHittingAnimation();
    hitting.ClearHitableObjectsInRange();
    if (playerGraphics) playerGraphics->SetDustParticleStatus(true);
    // Set directly to its end value, since a player placed in water or on land should not blend in
    // from the state before death.
    if (engine::Animator* animator = Animator())
        animator->SetFloat(kSwimmingMultiplierParameter, isSwimming ? 1.0f : 0.0f);
    gameObject()->SetActive(true);
    if (healthBehavior) healthBehavior->Restore();
    if (swimmingEnergyBehavior) swimmingEnergyBehavior->Restore();
    isDead = false;
    engine::Log::Info("[PlayerBehavior]: the player respawns at " + Describe(transform()->position()));
    Overlay::Hide(kRespawnOverlayHideDuration);
}

void PlayerBehavior::OnPlayerOnWater(bool onWater) {
    if (!playerGraphics) return;
    playerGraphics->SetDustParticleStatus(!onWater);
    playerGraphics->SetWaterTrailStatus(onWater);
}

// Swaps which meter may show its bar on a loss: swimming energy in the water, health on land. This
// keeps the two bars from both appearing on their own accord.
void PlayerBehavior::OnPlayerSwimming(bool swimming) {
    isSwimming = swimming;
    engine::Log::Info(std::string("[PlayerBehavior]: the player ") + (swimming ? "swims" : "leaves the water") +
                      " at " + Describe(transform()->position()));
    if (swimming) {
        if (healthBehavior) {
            healthBehavior->ShowOnChange = false;
            healthBehavior->DisableBar();
        }
        if (swimmingEnergyBehavior) swimmingEnergyBehavior->ShowOnChange = true;
        return;
    }
    if (swimmingEnergyBehavior) swimmingEnergyBehavior->ShowOnChange = false;
    if (healthBehavior) healthBehavior->ShowOnChange = true;
    // Energy that is not full means its bar may still be up, so it is exchanged for the health
    // bar. With full energy there is nothing to exchange.
    if (swimmingEnergyBehavior && !swimmingEnergyBehavior->IsFull()) {
        swimmingEnergyBehavior->DisableBar();
        if (healthBehavior) {
            // Redrawn before the fade starts, so the bar does not appear with an old fill.
            healthBehavior->RedrawBar();
            healthBehavior->EnableBar();
        }
    }
}

void PlayerBehavior::OnSwimmingMultiplierChanged(float multiplier) {
    if (playerGraphics) playerGraphics->SetSubmersionValue(multiplier);
}

void PlayerBehavior::OnGlobalUpgraded(GlobalUpgradeType type, AbstactGlobalUpgrade* /*upgrade*/) {
    if (type == GlobalUpgradeType::MovementSpeed) RecalculateSpeed();
}

// Sets the value to 1 when energy is used up and to 0 otherwise; there are no steps between.
void PlayerBehavior::OnEnergyChanged() {
    engine::Animator* animator = Animator();
    if (!animator) return;
    animator->SetFloat(kTiredMultiplierParameter,
                       EnergyController::EnergyPoints() > kTiredEnergyThreshold ? 0.0f : 1.0f);
}

void PlayerBehavior::Unload() {
    AudioController::ResetAudioLisenerParent();
    // Dropped together with the listener's parent, so ResetListenerRotation no longer turns a
    // listener that has left the player.
    audioListenerTransform.reset();
    GlobalUpgradesEventsHandler::OnUpgraded.RemoveOwner(this);
    inventory.CapacityChanged.Remove(capacitySubscription);
    inventory.Unload();
    resourceIndicator.Unload();
    // Stops OnFrame until Initialise runs again.
    isInitialised = false;
}

void PlayerBehavior::OnInventoryCapacityChanged() {
    // One line per change of the load (a pick recounts more than once).
    std::string load = "[Player]: carrying " + std::to_string(inventory.CurrentCapacity()) + "/" +
        std::to_string(inventory.MaxCapacity());
    std::string kinds;
    for (CurrencyType type : inventory.Currencies())
        if (const std::int32_t amount = CurrenciesController::Get(type); amount != 0)
            kinds += (kinds.empty() ? "" : ", ") + ToString(type) + " " + std::to_string(amount);
    if (!kinds.empty()) load += " (" + kinds + ")";
    if (load != lastLoggedLoad) engine::Log::Info(load);
    lastLoggedLoad = std::move(load);
    // Outside the comparison above: an unchanged load skips the log line, but the accepted kinds
    // are still updated on each call.
    PlayerInventory::UpdateAcceptedKinds(inventory.IsFull(), inventoryWasFull, requiredResources);
}

// Limits how often the message appears unless force is set, as a player standing on a drop could
// ask for it again and again.
void PlayerBehavior::ShowFullFloatingText(bool force) {
    const float now = engine::Time::time();
    if (!force && now <= lastFullMessageTime) return;
    engine::Log::Info("[Player]: FULL!");
    FloatingTextController::SpawnFloatingText(FULL_FLOATING_TEXT_HASH, "FULL!",
                                              transform()->position() + engine::Vector3(0.0f, 2.0f, 0.0f),
                                              engine::Quaternion::identity(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Holds the end of the pause, not the time of the message: shown at 10 with a delay of 3, it
    // stores 13, and unforced calls are ignored up to and including 13.
    lastFullMessageTime = now + static_cast<float>(FULL_FLOATING_TEXT_DELAY);
}

void PlayerBehavior::Rejected() {
    if (inventory.IsFull()) ShowFullFloatingText(false);
}

engine::Vector3 PlayerBehavior::FlyingResourceSpawnPosition() const {
    return transform()->position() + engine::Vector3{0.0f, 2.0f, 0.0f};
}

bool PlayerBehavior::HasResource(const Resource& resource) const {
    return CurrenciesController::HasAmount(resource.currency, resource.amount);
}

std::int32_t PlayerBehavior::GetResourceCount(CurrencyType type) const { return CurrenciesController::Get(type); }

void PlayerBehavior::GiveResource(const Resource& resource) {
    CurrenciesController::Substract(resource.currency, resource.amount);
    lastTimeResourceGiven = engine::Time::time();
    // The recount follows the subtraction, so the freed room is seen at once.
    inventory.RecalculateCapacity();
}

engine::Vector3 PlayerBehavior::FlyingResourceDestination() const {
    return transform()->position() + engine::Vector3{0.0f, 1.0f, 0.0f};
}

// Room left for a kind, with resources still in flight taken off: a maximum of 20, 12 carried and
// 3 on the way leave 5. Kinds that do not use the inventory, and unknown ones, have no practical
// limit.
std::int32_t PlayerBehavior::RequiredMaxAmount(CurrencyType type) const {
    Currency* currency = CurrenciesController::GetCurrency(type);
    if (currency == nullptr || !currency->Data().UseInventory()) return std::numeric_limits<std::int32_t>::max();
    return inventory.MaxCapacity() - inventory.CurrentCapacity() - resourcesYetToReachCounter;
}

bool PlayerBehavior::IsResourceTakingBlocked() const {
    // Counted over every kind: a full inventory blocks food too.
    return isRunning || resourcesYetToReachCounter + inventory.CurrentCapacity() >= inventory.MaxCapacity();
}

// Reserves the room now and adds the resource when the flight ends. Until then the amount exists
// only in resourcesYetToReachCounter, which RequiredMaxAmount and IsResourceTakingBlocked include.
void PlayerBehavior::TakeResource(FlyingResourceBehavior* flyingResource, bool /*fromPlayer*/) {
    if (flyingResource == nullptr) return;
    OnResourceWillBeReceived.Invoke(flyingResource);
    flyingResource->SetCustomAnimation(customFlyingResourceAnimation.get());
    // Kind and amount are copied out for the callback, which then does not depend on the flying
    // object still being there.
    const CurrencyType type = flyingResource->ResourceType();
    const std::int32_t amount = flyingResource->Amount();
    resourcesYetToReachCounter += amount;
    engine::Ref<PlayerBehavior> self = this;
    engine::Ref<FlyingResourceBehavior> flying = flyingResource;
    engine::Transform* destination = resourceDestination ? resourceDestination.get() : transform();
    auto flight = flyingResource->PlayAnimation(destination, [self, flying, type, amount] {
        if (flying) flying->gameObject()->SetActive(false);
        if (!self) return;
        // Moves the amount from the flight counter to the currency and then recounts: 12 carried
        // and 3 in flight become 15 and 0. Leaving out the decrease would block that room for
        // good.
        self->resourcesYetToReachCounter -= amount;
        CurrenciesController::Add(type, amount);
        self->inventory.RecalculateCapacity();
        self->ShowResourceIndicator(type, amount);
    });
    AudioClips* clips = AudioController::AudioClips();
    engine::AudioClip* clip = clips != nullptr ? clips->resourcesPickUpFromStorageSound.get() : nullptr;
    GameData* data = GameController::Data();
    // The sound is tied to a moment of the flight. The game data is fetched again in the callback,
    // since it may be gone by then.
    if (flight && clip != nullptr && data != nullptr)
        flight->OnTimeReached(data->storageSoundStartTime, [self, clip] {
            GameData* current = GameController::Data();
            if (self && current != nullptr) current->storageSoundHandler.Play(clip, self->transform()->position());
        });
}

// Picks up a drop from the ground at once, without the flight counter. Only kinds that use the
// inventory are checked for room; others go straight to the currency.
void PlayerBehavior::OnResourcePickPerformed(ResourceDropBehavior* drop) {
    if (drop == nullptr) return;
    Currency* currency = CurrenciesController::GetCurrency(drop->CurrencyType());
    if (currency == nullptr) return;
    const CurrencyType type = drop->CurrencyType();
    const std::int32_t dropAmount = drop->DropAmount();
    if (currency->Data().UseInventory()) {
        if (inventory.IsFull()) {
            // The drop is not told it was picked, so it is left for a later try.
            ShowFullFloatingText(false);
            return;
        }
        std::int32_t amount = dropAmount;
        inventory.TryToAdd(type, amount, false);
        drop->OnObjectPicked(this, true);
        ShowResourceIndicator(type, dropAmount);
    } else {
        CurrenciesController::Add(type, dropAmount);
        drop->OnObjectPicked(this, true);
        ShowResourceIndicator(type, dropAmount);
    }
    PlayPickUpSound(*currency);
}

void PlayerBehavior::PlayPickUpSound(const Currency& currency) const {
    engine::AudioClip* sound = currency.Data().PickUpSound();
    Veltrane::AudioClips* clips = AudioController::AudioClips();
    GameData* data = GameController::Data();
    // Stays silent if any of these is absent; a currency without a pick-up sound is a normal case.
    if (sound == nullptr || clips == nullptr || !clips->resourcesPickUpFromStorageSound || data == nullptr) return;
    data->storageSoundHandler.Play(sound, transform()->position());
}

void PlayerBehavior::Disable() {
    setEnabled(false);
    if (agent) agent->setEnabled(false);
}

// Takes over the target's rotation too, while the overload with a position keeps the way the
// player faces.
void PlayerBehavior::Warp(const engine::Transform* target) {
    if (!target) return;
    Warp(target->position());
    transform()->setRotation(target->rotation());
}

void PlayerBehavior::Warp(engine::Vector3 position) {
    // Dust is off during the jump, so no trail is drawn between the two places.
    if (playerGraphics) playerGraphics->SetDustParticleStatus(false);
    if (agent)
        agent->Warp(position);
    else
        transform()->setPosition(position);
    if (playerGraphics) playerGraphics->SetDustParticleStatus(true);
}

void PlayerBehavior::OnDestroy() {
    FoliageController::RemoveFoliageAgent(transform());
    EnergyController::OnEnergyChanged.RemoveOwner(this);
    GlobalUpgradesEventsHandler::OnUpgraded.RemoveOwner(this);
    // Cleared only if it still names this object, because a new player may have been initialised
    // before the old one is destroyed.
    if (playerBehavior.get() == this) playerBehavior.reset();
}

// Adds a kind only if it is not listed yet, so the list stays free of duplicates when several
// callers ask for the same kind.
void PlayerBehavior::AddAcceptableResoruces(const std::vector<CurrencyType>& kinds) {
    for (CurrencyType kind : kinds)
        if (std::find(requiredResources.begin(), requiredResources.end(), kind) == requiredResources.end())
            requiredResources.push_back(kind);
}

void PlayerBehavior::RemoveAcceptableResoruces(const std::vector<CurrencyType>& kinds) {
    for (CurrencyType kind : kinds) std::erase(requiredResources, kind);
}

// Clears the static state, which would otherwise outlive the player and keep old listeners
// subscribed.
void PlayerBehavior::Reset() {
    playerBehavior.reset();
    OnResourceWillBeReceived.Clear();
}

namespace {

// Constructed during static initialisation, which hands Reset to the engine's hook without a call
// from the game code.
const engine::ResetHook kResetHook{"PlayerBehavior", &PlayerBehavior::Reset};

}  // namespace

}  // namespace Veltrane
