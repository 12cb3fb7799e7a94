/*
 * A place alternates between active and inactive. Spawn refills its health, offers the workers'
 * task and may start a lifetime timer; each GetHit then takes health and sends a fish to the
 * catcher. Activity ends in UseUp when health reaches zero, or in Despawn when the timer runs out,
 * and both lead to the controller picking a place to start, UseUp only after the rest time. OnWake
 * has to run before the first hit, since it creates the moving point and works out the damage.
 * Opening and hiding the ground adds the place to the controller's registry and takes it out.
 */
#include "game/fishing/FishingPlaceBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/audio/AudioController.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/pools/Pool.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenCase.h"
#include "game/drops/ResourceDropBehavior.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/FishingRodToolBehavior.h"
#include "game/sources/IHitter.h"
#include "game/tools/Interaction.h"
#include "game/tools/UnlockableToolsController.h"
#include "game/workers/FishingTask.h"
#include "game/workers/TaskHandler.h"
#include "game/world/BaseWorldBehavior.h"

namespace Veltrane {

namespace {

// Cancels a pending delayed call and drops the handle; an empty handle is accepted, so callers
// need not check.
void KillCase(std::shared_ptr<TweenCase>& tweenCase) {
    if (tweenCase) tweenCase->Kill();
    tweenCase.reset();
}

}  // namespace

// The moving point is a separate child because every catch flies it to the catcher and back, while
// the fixed point keeps serving for snapping. Its start position is remembered as the home it
// returns to.
void FishingPlaceBehavior::OnWake() {
    const engine::Transform* point = fishingPointTransform ? fishingPointTransform.get() : transform();
    engine::GameObject* moving = engine::GameObject::Create(kFishingPointName, transform());
    moving->transform()->setPosition(point->position());
    movingFishingPointTransform = moving->transform();
    defaultFishingPointPosition = point->position();

    dropRate = std::max(dropRate, 1);
    // With 4 hits this is 0.25, so health goes 1, 0.75, 0.5, 0.25, 0 and the fourth catch uses the
    // place up.
    damagePerHit = 1.0f / static_cast<float>(hitsToDestroy);
    health = kMaxHealth;
    StopVisuals();
}

engine::Transform* FishingPlaceBehavior::SnappingTransform() const {
    return fishingPointTransform ? fishingPointTransform.get() : transform();
}

// Only the tool's unlock is asked here, not whether the place has fish; GetHit turns away hits on
// an inactive place.
bool FishingPlaceBehavior::IsHittable() const {
    return UnlockableToolsController::IsToolUnlocked(interactionAnimationType);
}

void FishingPlaceBehavior::StopVisuals() {
    if (engine::ParticleSystem* visuals = visualsParticleSystem.get()) visuals->Stop();
}

// Does nothing on an active place, so a repeated call neither refills health nor restarts the
// lifetime.
void FishingPlaceBehavior::Spawn(bool autoDespawn) {
    if (IsActive()) return;
    health = kMaxHealth;
    SetActive(true);
    ActivateTask();
    if (engine::ParticleSystem* visuals = visualsParticleSystem.get()) visuals->Play();
    engine::Log::Info("[Fishing]: " + gameObject()->name() + " has fish");
    if (!autoDespawn) return;
    const float time = lifetime.Random();
    // A drawn lifetime of zero or less means no timer: the place stays active until it is fished
    // out.
    if (time <= 0.0f) return;
    KillCase(despawnTweenCase);
    // The call holds a plain pointer to this place, which is why OnDestroy has to kill it.
    despawnTweenCase = Tween::DelayedCall(time, [this] { Despawn(); });
}

// The task is made and registered at the first spawn and reused afterwards, so the world must be
// linked before then for its workers to get it.
void FishingPlaceBehavior::ActivateTask() {
    if (!fishingTask) {
        fishingTask = std::make_shared<FishingTask>(this, transform());
        if (BaseWorldBehavior* world = linkedWorld.get()) fishingTask->Register(world->TaskHandler());
    }
    fishingTask->Activate();
}

void FishingPlaceBehavior::DisableTask() {
    if (fishingTask) fishingTask->Disable();
}

// The place goes inactive before the controller looks for a successor. Unlike UseUp it starts no
// rest, so unless an earlier rest is still running this place may be picked again itself.
void FishingPlaceBehavior::Despawn() {
    SetActive(false);
    StopVisuals();
    DisableTask();
    engine::Log::Info("[Fishing]: the fish leave " + gameObject()->name());
    FishingController::SpawnRandomFishingPlace();
}

// Going inactive first gets past the early return in Spawn, so even an active place starts again
// at full health. Without a lifetime timer it stays until fished out.
void FishingPlaceBehavior::ForceSpawn() {
    SetActive(false);
    KillCase(despawnTweenCase);
    Spawn(false);
}

// The handle is kept after the rest timer has run, so a completed case has to count as rested,
// just like no case.
bool FishingPlaceBehavior::CanBeRespawn() const { return !IsActive() && (!respawnCase || respawnCase->IsCompleted()); }

void FishingPlaceBehavior::ActivateInteractionAnimation(Interaction& interaction) {
    AbstractHitableBehavior::ActivateInteractionAnimation(interaction);
    if (ToolBehavior* tool = interaction.ActiveToolBehavior()) {
        auto* rod = dynamic_cast<FishingRodToolBehavior*>(tool);
        // A wrong tool ends the method here, without the float event or the lifetime restart
        // below; having no tool at all does not.
        if (rod == nullptr) {
            engine::Log::Error("[Fishing]: invalid cast: the tool in hand at " + gameObject()->name() +
                               " is not a fishing rod");
            return;
        }
        fishingRodToolBehavior = rod;
        // The rod aims at the moving point, not the fixed one, so the end of its line follows the
        // fish during the catch flight.
        rod->SetTargetTransform(movingFishingPointTransform.get());
    }
    // The rod shows its float on this same event, so the effect plays as the float appears.
    interaction.CustomEventInvoked.Add(this, [this](const std::string& eventName) {
        if (eventName != FishingRodToolBehavior::EVENT_ENABLE_FISHING_FLOAT) return;
        if (engine::ParticleSystem* particle = catchParticleSystem.get()) particle->Play();
    });
    // Fishing here keeps the fish for a whole lifetime from now.
    if (despawnTweenCase && !despawnTweenCase->IsCompleted()) despawnTweenCase->Reset();
}

void FishingPlaceBehavior::GetHit(engine::Vector3 hitSourcePosition, bool /*drop*/, IHitter* hitter) {
    if (!IsActive()) return;
    // Clamping at zero makes the exact comparison below reliable when the last hit would
    // overshoot.
    health = std::max(health - damagePerHit, 0.0f);
    // The fish is given before the place can be used up, so the last hit yields one too.
    CatchFish(hitSourcePosition, hitter);
    if (engine::ParticleSystem* particle = catchParticleSystem.get()) particle->Play();
    if (engine::AudioClip* clip = hitAudioClip.get()) AudioController::PlaySound(clip, Position(), 1.0f, 1.0f);
    if (health == 0.0f) UseUp();
}

void FishingPlaceBehavior::CatchFish(engine::Vector3 hitSourcePosition, IHitter* hitter) {
    engine::Transform* moving = movingFishingPointTransform.get();
    // Each lookup passes a null on to the next, so any gap from currency to drop component ends in
    // the single check below.
    Currency* currency = CurrenciesController::GetCurrency(dropType);
    Pool* pool = currency != nullptr ? currency->Data().DropResPool() : nullptr;
    engine::GameObject* object = pool != nullptr ? pool->GetPooledObject() : nullptr;
    ResourceDropBehavior* fish = object != nullptr ? object->GetComponent<ResourceDropBehavior>() : nullptr;
    if (fish == nullptr || moving == nullptr) {
        engine::Log::Error("[Fishing]: " + gameObject()->name() + " has no drop pool for " + ToString(dropType));
        return;
    }
    engine::Log::Info("[Fishing]: " + gameObject()->name() + " gives " + std::to_string(dropRate) + " " +
                      ToString(dropType));
    // The fish rides on the moving point; back with the pool's objects when
    // it lands, so it does not go with the world scene.
    engine::Ref<engine::Transform> container = pool->ObjectsContainer();
    fish->transform()->SetParent(moving, false);
    fish->transform()->setLocalPosition(engine::Vector3::zero());
    fish->Initialise(dropRate)->SetDisableTime(kDropDisableTime);

    // The flight moves the point itself; the fish, as its child, is carried along.
    auto flight = TransformTweenCases::DOBezierMove(moving, hitSourcePosition, kCatchFlightUpOffset, 0.0f, 0.0f,
                                                    kCatchFlightDuration);
    engine::Ref<ResourceDropBehavior> caught = fish;
    engine::Ref<engine::Transform> point = moving;
    // The hitter interface cannot be watched for destruction, so a reference to the same object as
    // a component stands guard for it. A hitter that is no component leaves this empty and gets no
    // automatic pick.
    engine::Ref<engine::Component> picker = dynamic_cast<engine::Component*>(hitter);
    const engine::Vector3 home = defaultFishingPointPosition;
    const bool autoPick = hitter != nullptr && hitter->AutoPickResources();
    // Runs up to 0.3 s after the hit, when fish, point or catcher may be gone, so each is checked
    // again before use.
    auto land = [caught, point, picker, hitter, autoPick, container, home] {
        ResourceDropBehavior* drop = caught.get();
        if (drop != nullptr) {
            if (autoPick && picker) drop->PerformPick(hitter);
            drop->transform()->SetParent(container.get(), true);
        }
        if (engine::Transform* p = point.get()) p->setPosition(home);
    };
    // Without a tween nothing would call the landing, so it runs at once and the fish still leaves
    // the point.
    if (flight)
        flight->OnComplete(land);
    else
        land();
}

void FishingPlaceBehavior::UseUp() {
    // The lifetime timer must go first, or Despawn would later fire on a resting place and call
    // for an extra successor.
    KillCase(despawnTweenCase);
    SetActive(false);
    KillCase(respawnCase);
    // Until this call completes, CanBeRespawn is false. It then starts whichever place the
    // controller picks, not necessarily this one.
    respawnCase = Tween::DelayedCall(respawnDuration, [] { FishingController::SpawnRandomFishingPlace(); });
    StopVisuals();
    DisableTask();
    engine::Log::Info("[Fishing]: " + gameObject()->name() + " is fished out");
}

void FishingPlaceBehavior::OnGroundOpen(bool /*immediately*/) {
    // The object is switched on before it registers, because the registration allows the
    // controller to start the place.
    gameObject()->SetActive(true);
    FishingController::AddFishingPlace(this, true);
}

void FishingPlaceBehavior::OnGroundHidden(bool /*immediately*/) {
    gameObject()->SetActive(false);
    FishingController::RemoveFishingPlace(this);
}

BaseWorldBehavior* FishingPlaceBehavior::LinkedWorldBehavior() const { return linkedWorld.get(); }

void FishingPlaceBehavior::SetLinkedWorldBehavior(BaseWorldBehavior* world) { linkedWorld = world; }

void FishingPlaceBehavior::OnDestroy() {
    KillCase(respawnCase);
    KillCase(despawnTweenCase);
}

}  // namespace Veltrane
