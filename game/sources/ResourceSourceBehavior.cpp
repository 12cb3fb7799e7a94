/*
 * Runs a harvestable world object from whole to empty and back. Waking builds the stages, splits
 * the drop over them and derives the damage per hit, which later upgrades change. A hit lowers the
 * one health value of the source, breaks the stages whose thresholds it has reached and throws
 * their drops. Regrowth comes by two routes: a delayed call once the source is empty, and a
 * per-frame check once a damaged one is left alone. The worker task is registered shortly after
 * the world loads and then switched on and off with the source.
 */
#include "game/sources/ResourceSourceBehavior.h"

#include "game/core/utils/PieceBudget.h"
#include "game/workers/GatheringTask.h"
#include "game/workers/TaskHandler.h"
#include "game/world/BaseWorldBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Maths.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/audio/AudioController.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/pools/Pool.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenCase.h"
#include "game/drops/ResourceDropBehavior.h"
#include "game/sources/HitDirection.h"
#include "game/sources/IHitter.h"
#include "game/sources/ResourceVisualStage.h"
#include "game/tools/UnlockableToolsController.h"
#include "game/upgrades/GatheringUpgrade.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "game/world/BaseWorldBehavior.h"

namespace Veltrane {

// One event serves all sources, so a listener hears the first hit on whichever source it lands.
engine::Event<> ResourceSourceBehavior::OnFirstTimeHit;

// Assigning a new event drops every listener at once; a static event would otherwise keep them
// beyond the life of the objects that subscribed.
void ResourceSourceBehavior::Reset() { OnFirstTimeHit = engine::Event<>(); }

namespace {

const engine::ResetHook kResetHook{"ResourceSourceBehavior", &ResourceSourceBehavior::Reset};

}  // namespace

// The order matters: stages must exist before the drop is split over them, and the upgrade must be
// fetched before its value is read, or the damage would use the fallback multiplier of 1. The
// world-load operation is registered here because OnWorldLoaded invokes it by name.
void ResourceSourceBehavior::OnWake() {
    MakeRotatingParent();
    // The stages are filled from this copy, so changing `drop` after waking does not alter what
    // the source throws.
    dropList = drop;
    dropRate = std::max(dropRate, 1);
    CollectStages();
    SplitDropOverStages();
    SubscribeToGatheringUpgrade();
    OnGatheringUpgraded(GatheringStageValue());
    health = kMaxHealth;
    SetActive(true);
    defaultScale = Visuals()->localScale();
    gatheringTask =
        std::make_shared<GatheringTask>(static_cast<HelperTaskType>(helperTaskType), this, helperTaskPriority);
    RegisterOperation(kWorldLoadOperation, [this] { RegisterGatheringTask(); });
    isAwake = true;
}

engine::Transform* ResourceSourceBehavior::Visuals() const {
    engine::Transform* visuals = visualsParent.get();
    return visuals != nullptr ? visuals : transform();
}

// Inserts a new transform between the source and its former parent, at the source's position and
// without rotation. Tilting and the opening growth act on this transform, which leaves the
// source's own heading and scale untouched.
void ResourceSourceBehavior::MakeRotatingParent() {
    engine::Transform* self = transform();
    engine::GameObject* parent = engine::GameObject::Create(kRotatingParentName, self->parent());
    parent->transform()->setPosition(self->position());
    parent->transform()->setRotation(engine::Quaternion::identity());
    parent->transform()->setLocalScale(engine::Vector3::one());
    self->SetParent(parent->transform(), true);
    rotatingParent = parent->transform();
}

void ResourceSourceBehavior::CollectStages() {
    std::vector<ResourceVisualStage*> found = gameObject()->GetComponentsInChildren<ResourceVisualStage>(false);
    // Descending ids put the stage that breaks last at the front and the one that breaks first at
    // the back; GetHit and OnFrame rely on this. Equal ids keep the order in which they were
    // found.
    std::stable_sort(found.begin(), found.end(),
                     [](const ResourceVisualStage* a, const ResourceVisualStage* b) { return a->id > b->id; });
    if (found.empty()) {
        engine::GameObject* empty = engine::GameObject::Create(kEmptyStageName, transform());
        empty->transform()->setLocalPosition(engine::Vector3::zero());
        found.push_back(empty->AddComponent<ResourceVisualStage>());
    }
    harvestStages.clear();
    for (ResourceVisualStage* stage : found) harvestStages.emplace_back(stage);
}

// Stage i of n gets the threshold i / n: 0, 0.25, 0.5 and 0.75 for four stages. Seven units over
// three stages give a share of 2 and a remainder of 1, so the stages hold 3, 2 and 2. Two units
// over three truncate to no share at all; both are remainder, and the stages hold 1, 1 and
// nothing.
void ResourceSourceBehavior::SplitDropOverStages() {
    const int count = static_cast<int>(harvestStages.size());
    const ResourcesList share = dropList / static_cast<float>(count);
    ResourcesList remainder = dropList - share * static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        ResourceVisualStage* stage = harvestStages[static_cast<std::size_t>(i)].get();
        stage->Init(static_cast<float>(i) / static_cast<float>(count));
        stage->Drop.clear();
        stage->Drop.insert(stage->Drop.end(), share.begin(), share.end());
        // Each pass hands out one unit of every kind still left over, as entries separate from the
        // share. The front of the list is served first, so the extra units come from the stages
        // that break last.
        if (!remainder.empty()) {
            ResourcesList single = remainder;
            single.SetEveryResourceAmountTo(1);
            stage->Drop.insert(stage->Drop.end(), single.begin(), single.end());
            remainder = remainder - single;
        }
    }
}

void ResourceSourceBehavior::SubscribeToGatheringUpgrade() {
    // Without the upgrade (the look-up logs it) hits do their base damage.
    gatheringUpgrade = GlobalUpgradesController::GetUpgrade<GatheringUpgrade>(GlobalUpgradeType::Gathering);
    // The handler captures this object and is registered under it as owner, which lets OnDestroy
    // remove it.
    if (GatheringUpgrade* upgrade = gatheringUpgrade.get())
        upgrade->OnUpgraded.Add(this, [this] { OnGatheringUpgraded(GatheringStageValue()); });
}

float ResourceSourceBehavior::GatheringStageValue() const {
    GatheringUpgrade* upgrade = gatheringUpgrade.get();
    const GatheringUpgrade::Stage* stage = upgrade != nullptr ? upgrade->GetCurrentStage() : nullptr;
    return stage != nullptr ? stage->damageMultiplier : 1.0f;
}

// With 10 hits to destroy, a stage value of 1 gives 0.1 per hit and a value of 2 gives 0.2.
void ResourceSourceBehavior::OnGatheringUpgraded(float stageValue) {
    damagePerHit = (1.0f / static_cast<float>(hitsToDestroy)) * stageValue;
}

// GetHit does not ask this itself, so the tool gate holds only where the caller checks it before
// striking.
bool ResourceSourceBehavior::IsHittable() const {
    return UnlockableToolsController::IsToolUnlocked(interactionAnimationType);
}

void ResourceSourceBehavior::GetHit(engine::Vector3 hitSourcePosition, bool dropFlag, IHitter* hitter) {
    if (!IsActive()) return;
    // Must run before the health is lowered, since full health is what marks the first hit.
    if (health == kMaxHealth && OnFirstTimeHit.Count() > 0) OnFirstTimeHit.Invoke();

    // Clamping makes the last hit land on exactly 0, which the equality test for an emptied source
    // below depends on.
    health = std::max(health - damagePerHit, 0.0f);
    lastTimeGotHit = engine::Time::time();

    // Walks from the highest threshold down, so stages break in their intended order. One strong
    // hit can break several: with four stages and a damage of 0.5, the first hit breaks those at
    // 0.75 and 0.5. A stage breaks on equality too, which is how the one at threshold 0 goes.
    for (auto it = harvestStages.rbegin(); it != harvestStages.rend(); ++it) {
        ResourceVisualStage* stage = it->get();
        if (stage == nullptr || !stage->IsShown() || stage->HealthThreshold() < health) continue;
        stage->Explode();
        if (dropFlag) ThrowDrops(*stage, hitSourcePosition, hitter);
    }

    if (health == 0.0f) {
        SetActive(false);
        // A regrowth started by OnFrame leaves its delayed activation pending while the source can
        // still be hit. If the source is emptied within that time, the old call would make it
        // active at zero health, so it is killed before the new one is set.
        KillCase(respawnCase);
        respawnCase = Tween::DelayedCall(respawnDuration, [this] { Respawn(); });
        if (gatheringTask) gatheringTask->Disable();
        engine::Log::Info("[ResourceSource]: " + gameObject()->name() + " is emptied");
    }
    PlayHitFeedback();
}

std::vector<std::int32_t> ResourceSourceBehavior::SplitIntoPieces(std::int32_t amount, int rate) {
    return PieceBudget::Split(amount, rate);
}

void ResourceSourceBehavior::ThrowDrops(ResourceVisualStage& stage, engine::Vector3 hitSourcePosition,
                                        IHitter* hitter) {
    const bool autoPick = hitter != nullptr && hitter->AutoPickResources();
    for (const Resource& entry : stage.Drop) {
        // Looked up once per entry, so a missing pool is logged once and not for each piece.
        Pool* pool = DropPoolOf(entry.currency);
        for (std::int32_t piece : SplitIntoPieces(entry.amount, dropRate)) {
            engine::Log::Info("[ResourceSource]: " + gameObject()->name() + " drops " + std::to_string(piece) + " " +
                              ToString(entry.currency));
            engine::GameObject* object = pool != nullptr ? pool->GetPooledObject() : nullptr;
            ResourceDropBehavior* dropped = object != nullptr ? object->GetComponent<ResourceDropBehavior>() : nullptr;
            if (dropped == nullptr) continue;
            dropped->Initialise(piece)
                ->SetDropAnimation(dropAnimation.get())
                ->SetDisableTime(kDropDisableTime)
                ->Throw(transform(), stage.transform()->position(), hitSourcePosition);
            if (autoPick) dropped->ActivateAutoPick(kAutoPickDelay, hitter);
        }
    }
}

Pool* ResourceSourceBehavior::DropPoolOf(CurrencyType type) const {
    Currency* currency = CurrenciesController::GetCurrency(type);
    Pool* pool = currency != nullptr ? currency->Data().DropResPool() : nullptr;
    // Content gives every gathered kind a drop template; one without is a
    // data fault that costs the player the drop, not the game.
    if (pool == nullptr)
        engine::Log::Error("[ResourceSource]: " + gameObject()->name() + " has no drop pool for " + ToString(type));
    return pool;
}

void ResourceSourceBehavior::PlayHitFeedback() {
    engine::Transform* visuals = Visuals();
    if (bounceOnHit) visuals->setLocalScale(defaultScale * kBounceScale);
    KillCase(hitCase);
    hitCase = TransformTweenCases::DOScale(visuals, engine::Vector3::one(), kHitTweenDuration);
    if (hitCase) hitCase->SetEasing(Ease::Type::SineOut);
    if (engine::ParticleSystem* particle = hitParticle.get()) particle->Play();
    if (engine::AudioClip* clip = hitAudioClip.get()) AudioController::PlaySound(clip, transform()->position());
    if (tiltOnHit) Tilt();
}

// Leans the rotating parent away from the player, then brings it back to the up direction it had
// when the hit landed.
void ResourceSourceBehavior::Tilt() {
    engine::Transform* parent = rotatingParent.get();
    if (parent == nullptr) return;
    const engine::Vector3 d = HitDirection::FlatFromPlayer(transform()->position());
    const engine::Vector3 startUp = parent->up();
    // The flat direction has length 1, so with an upward part of 0.5 the target leans about 63
    // degrees from the vertical. The tilt multiplier blends towards it, 0 giving no lean. Without
    // a player the direction is zero and the target points straight up.
    const engine::Vector3 target = engine::Vector3(d.x, kTiltUp, d.z).normalized();
    const engine::Vector3 tilted =
        engine::Vector3::Lerp(startUp, target, std::clamp(tiltMultiplier, 0.0f, 1.0f)).normalized();
    // The tween steps hold a Ref instead of the raw pointer, so they do nothing once the parent is
    // gone.
    engine::Ref<engine::Transform> tiltedParent = parent;
    auto setUp = [tiltedParent](engine::Vector3 from, engine::Vector3 to, float t) {
        if (engine::Transform* p = tiltedParent.get())
            p->setUp(engine::Vector3::LerpUnclamped(from, to, t).normalized());
    };
    KillCase(tiltCase);
    tiltCase = Tween::DoFloat(0.0f, 1.0f, kTiltOutDuration, [=](float t) { setUp(startUp, tilted, t); });
    if (!tiltCase) return;
    tiltCase->SetEasing(Ease::Type::SineOut);
    tiltCase->OnComplete([this, setUp, startUp, tilted] {
        // The way back is stored in the same field as the way out, so a new hit or the destruction
        // of the source stops whichever of the two is running.
        tiltCase = Tween::DoFloat(0.0f, 1.0f, kTiltBackDuration, [=](float t) { setUp(tilted, startUp, t); });
        if (tiltCase) tiltCase->SetEasing(Ease::Type::SineInOut);
    });
}

// Shows only the broken stages, as a source regrowing from OnFrame may still have others standing.
void ResourceSourceBehavior::Respawn() {
    for (auto& ref : harvestStages) {
        ResourceVisualStage* stage = ref.get();
        if (stage != nullptr && !stage->IsShown()) stage->Show();
    }
    health = kMaxHealth;
    KillCase(respawnCase);
    // An emptied source stays inactive until this call, so GetHit ignores strikes while the stages
    // grow back. One regrown from OnFrame was never deactivated and can be hit throughout.
    respawnCase = Tween::DelayedCall(kRegrowActivationDelay, [this] {
        respawnCase.reset();
        SetActive(true);
        if (gatheringTask) gatheringTask->Activate();
    });
    engine::Log::Info("[ResourceSource]: " + gameObject()->name() + " grows back");
}

// Handles a source that is damaged but not empty. The back stage breaks first, so while it stands
// nothing has broken and the lost health stays lost. With four stages and 0.1 per hit, two hits
// leave 0.8 for good, while a third passes 0.75 and starts the wait. Each further hit restarts
// that wait.
void ResourceSourceBehavior::OnFrame() {
    if (!IsActive() || health == kMaxHealth || harvestStages.empty()) return;
    ResourceVisualStage* firstToBreak = harvestStages.back().get();
    if (firstToBreak == nullptr || firstToBreak->IsShown()) return;
    if (engine::Time::time() - lastTimeGotHit > respawnDuration) Respawn();
}

BaseWorldBehavior* ResourceSourceBehavior::LinkedWorldBehavior() const { return linkedWorld.get(); }

void ResourceSourceBehavior::SetLinkedWorldBehavior(BaseWorldBehavior* world) { linkedWorld = world; }

void ResourceSourceBehavior::OnWorldLoaded() { Invoke(kWorldLoadOperation, kWorldLoadDelay); }

void ResourceSourceBehavior::OnWorldUnloaded() {
    for (auto& ref : harvestStages)
        if (ResourceVisualStage* stage = ref.get()) stage->Clear();
    // Keeps a pending regrowth from showing stages after the world has unloaded.
    KillCase(respawnCase);
}

// A source that stands whole when its world has loaded offers its work at
// once; one behind a ground tile or regrowing offers it when it opens or is
// whole again.
void ResourceSourceBehavior::RegisterGatheringTask() {
    BaseWorldBehavior* world = linkedWorld.get();
    if (world == nullptr || !gatheringTask) return;
    gatheringTask->Register(world->TaskHandler());
    if (IsActive() && gameObject()->activeInHierarchy()) gatheringTask->Activate();
}

void ResourceSourceBehavior::OnGroundOpen(bool immediately) {
    gameObject()->SetActive(true);
    if (gatheringTask) gatheringTask->Activate();
    engine::Transform* parent = rotatingParent.get();
    if (parent != nullptr) {
        // A hiding tween left running would switch the object off again on completing, after the
        // ground had opened.
        KillCase(groundCase);
        if (immediately) {
            parent->setLocalScale(engine::Vector3::one());
        } else {
            parent->setLocalScale(engine::Vector3::zero());
            groundCase = TransformTweenCases::DOScale(parent, engine::Vector3::one(), kGroundScaleDuration);
            if (groundCase) groundCase->SetEasing(Ease::Type::SineOut);
        }
    }
}

void ResourceSourceBehavior::OnGroundHidden(bool immediately) {
    KillCase(groundCase);
    if (gatheringTask) gatheringTask->Disable();
    if (immediately) {
        gameObject()->SetActive(false);
        return;
    }
    // The completion step needs only the game object, so it holds a Ref to that and not to this
    // component.
    engine::Ref<engine::GameObject> self = gameObject();
    groundCase = TransformTweenCases::DOScale(transform(), engine::Vector3::zero(), kGroundScaleDuration);
    if (!groundCase) return;
    groundCase->SetEasing(Ease::Type::SineOut);
    groundCase->OnComplete([self] {
        if (engine::GameObject* o = self.get()) o->SetActive(false);
    });
}

void ResourceSourceBehavior::UpdateObjectNameDev() {
    // A source that drops nothing keeps the name it has.
    if (drop.empty()) return;
    gameObject()->setName(std::string(ToString(drop.front().currency)) + kObjectNameSuffix);
}

void ResourceSourceBehavior::ApplyRandomRotationDev() {
    engine::Vector3 angles = transform()->eulerAngles();
    angles.y = engine::Random::Range(0.0f, 360.0f);
    transform()->setEulerAngles(angles);
}

void ResourceSourceBehavior::DebugTask() const {
    if (gatheringTask) engine::Log::Info(gatheringTask->ToString());
}

// Takes the field by reference and leaves it null, so a null or already killed case can be passed
// again.
void ResourceSourceBehavior::KillCase(std::shared_ptr<TweenCase>& tweenCase) {
    if (tweenCase) tweenCase->Kill();
    tweenCase.reset();
}

// The upgrade handler and several tween callbacks capture this object as a raw pointer, so all
// must be released before it goes away.
void ResourceSourceBehavior::OnDestroy() {
    if (GatheringUpgrade* upgrade = gatheringUpgrade.get()) upgrade->OnUpgraded.RemoveOwner(this);
    KillCase(respawnCase);
    KillCase(hitCase);
    KillCase(tiltCase);
    KillCase(groundCase);
}

}  // namespace Veltrane
