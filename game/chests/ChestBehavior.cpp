/*
 * Runs a chest from its appearance to its removal. Initialise binds the save record and either
 * puts away a chest opened earlier or sets the lock state and plays the spawn animation. While
 * enabled, the chest is registered with DistanceToggle, whose enter and leave calls drive the
 * animator's near flag and the chest's UI. GetHit opens an unlocked chest once: it marks the
 * record, throws the content as pooled drops and shrinks the chest until it is destroyed. The
 * collider delay and the shrink are tweens kept in fields so that they can be killed early.
 */
#include "game/chests/ChestBehavior.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/chests/AnimatorEventListener.h"
#include "game/chests/ChestUIBehavior.h"
#include "game/core/audio/AudioClips.h"
#include "game/core/audio/AudioController.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/pools/Pool.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/utils/PieceBudget.h"
#include "game/drops/ResourceDropBehavior.h"
#include "game/navigation/DistanceToggle.h"
#include "game/sources/IHitter.h"
#include "game/tools/Interaction.h"
#include "game/world/BaseWorldBehavior.h"

namespace Veltrane {

namespace {

void KillCase(std::shared_ptr<TweenCase>& tweenCase) {
    if (tweenCase) tweenCase->Kill();
    tweenCase.reset();
}

}  // namespace

void ChestBehavior::OnWake() {
    boxCollider = GetComponent<engine::BoxCollider>();
    // Registered before the listener is told to cache it, since an animation event reaches the
    // particle effect through this name. Without an animator the operation exists but no listener
    // is set up.
    RegisterOperation(kOpenParticleOperation, [this] { PlayChestOpenParticle(); });
    engine::Animator* animator = animatorRef.get();
    if (animator == nullptr) return;
    AnimatorEventListener* listener = animator->GetComponent<AnimatorEventListener>();
    if (listener == nullptr) listener = animator->gameObject()->AddComponent<AnimatorEventListener>();
    animatorEventListener = listener;
    listener->Initialise(this, "ChestBehavior");
    listener->CacheMethods({kOpenParticleOperation});
}

void ChestBehavior::OnEnable() { DistanceToggle::AddObject(this); }

void ChestBehavior::OnDisable() { DistanceToggle::RemoveObject(this); }

// Works once: a later call returns at once and its save is dropped. A chest without a record
// counts as not opened.
void ChestBehavior::Initialise(SaveRecord<ChestSave> save) {
    if (isInitialised) return;
    isInitialised = true;
    chestSave = std::move(save);
    if (const ChestSave* record = chestSave.get(); record != nullptr && record->IsOpened) {
        engine::Log::Info("[Chest]: " + gameObject()->name() + " was opened before");
        // Listeners hear of the opening again for a chest opened in an earlier session, but
        // nothing is dropped this time.
        ChestOpened.Invoke(*this);
        gameObject()->SetActive(false);
        return;
    }

    isOpened = false;
    isUnlocked = unlockType == UnlockType::Unlocked;
    if (isUnlocked) ChestUnlocked.Invoke(*this);

    if (engine::Animator* animator = animatorRef.get()) animator->Play(kSpawnState);
    if (ChestUIBehavior* ui = chestUI.get()) ui->Initialise(this);
    engine::Log::Info("[Chest]: " + gameObject()->name() + (isUnlocked ? " appears" : " appears locked"));

    // Covers a player who is already close when the chest appears, setting the same near state
    // that PlayerEnteredZone would.
    if (DistanceToggle::IsInRange(this)) {
        isDistanceToggleInCloseMode = true;
        SetPlayerNear(true);
        if (ChestUIBehavior* ui = chestUI.get()) ui->Activate();
    }
}

void ChestBehavior::ActivateColliderWithDelay(float delay) {
    engine::BoxCollider* collider = boxCollider.get();
    if (collider == nullptr) return;
    collider->setEnabled(false);
    // A repeated call replaces the running delay, so an earlier timer can't switch the collider on
    // too soon.
    KillCase(colliderTweenCase);
    engine::Ref<engine::BoxCollider> delayed = collider;
    colliderTweenCase = Tween::DelayedCall(delay, [delayed] {
        if (engine::BoxCollider* c = delayed.get()) c->setEnabled(true);
    });
}

// Only stores the values. Initialise derives isUnlocked from the type, so this has to be called
// before it for the type to decide the starting lock state.
void ChestBehavior::SetUnlockType(UnlockType type, CurrencyPrice price) {
    unlockType = type;
    unlockPrice = price;
}

void ChestBehavior::SetDrop(ResourcesList content, int singleDropValue) {
    drop = std::move(content);
    valueOfSingleDropItem = singleDropValue;
}

// Lifts the lock without opening the chest; the content comes out with the next GetHit. The
// unlocked state is not written to the record here.
void ChestBehavior::UnlockChest() {
    isUnlocked = true;
    engine::Log::Info("[Chest]: " + gameObject()->name() + " is unlocked");
    ChestUnlocked.Invoke(*this);
}

void ChestBehavior::PlayChestOpenParticle() {
    if (engine::ParticleSystem* particle = openParticleSystem.get()) particle->Play();
}

engine::Vector3 ChestBehavior::OriginPositionOfDT() const { return transform()->position(); }

void ChestBehavior::SetPlayerNear(bool near) {
    if (engine::Animator* animator = animatorRef.get()) animator->SetBool(kIsPlayerNearParameter, near);
}

void ChestBehavior::PlayerEnteredZone() {
    isDistanceToggleInCloseMode = true;
    SetPlayerNear(true);
    // The UI is only activated for a chest that started locked and hasn't been unlocked since.
    if (unlockType != UnlockType::Unlocked && !isUnlocked)
        if (ChestUIBehavior* ui = chestUI.get()) ui->Activate();
}

void ChestBehavior::PlayerLeavedZone() {
    isDistanceToggleInCloseMode = false;
    // An opened chest keeps its near flag, so walking off while it shrinks doesn't change the
    // animator's parameter.
    if (!isOpened) SetPlayerNear(false);
    if (ChestUIBehavior* ui = chestUI.get()) ui->Disable();
}

BaseWorldBehavior* ChestBehavior::LinkedWorldBehavior() const { return linkedWorld.get(); }

void ChestBehavior::SetLinkedWorldBehavior(BaseWorldBehavior* world) { linkedWorld = world; }

void ChestBehavior::OnWorldUnloaded() { StopCases(); }

engine::Transform* ChestBehavior::SnappingTransform() const { return transform(); }

void ChestBehavior::ActivateInteractionAnimation(Interaction& interaction) {
    interaction.Activate(Veltrane::InteractionAnimationType::Default);
}

void ChestBehavior::GetHit(engine::Vector3 hitSourcePosition, bool /*drop*/, IHitter* hitter) {
    if (isOpened || !isUnlocked) return;
    // Set before anything is thrown, so further hits during the shrink return early and the
    // content is given once.
    isOpened = true;
    if (ChestSave* record = chestSave.get()) record->IsOpened = true;
    if (engine::Animator* animator = animatorRef.get()) animator->Play(kOpenState);
    engine::Log::Info("[Chest]: " + gameObject()->name() + " opens");

    ThrowDrops(hitSourcePosition, hitter);
    ChestOpened.Invoke(*this);
    ShrinkAway();
    if (AudioClips* clips = AudioController::AudioClips()) AudioController::PlaySound(clips->reward.get());
}

std::vector<std::int32_t> ChestBehavior::SplitDrop(std::int32_t amount, int single) {
    // A single value below 1 would divide by zero; the content is still
    // thrown, one unit a drop.
    // Past the piece budget the drops grow instead of multiplying.
    const int perSingle = std::max(single, 1);
    // Whole division, with the remainder going to the last piece: 10 by 3 gives 3 pieces, 3, 3 and
    // 10 - 2 * 3 = 4. An amount smaller than the single value, such as 2 by 5, still gives one
    // piece of 2. The pieces add up to the amount.
    const std::int32_t wanted = amount / perSingle;
    if (wanted > PieceBudget::kMaxPiecesPerEffect) return PieceBudget::Split(amount, perSingle);
    const std::int32_t count = std::max<std::int32_t>(wanted, 1);
    std::vector<std::int32_t> pieces(static_cast<std::size_t>(count), perSingle);
    pieces.back() = amount - (count - 1) * perSingle;
    return pieces;
}

// Static in effect: everything about the source comes in as arguments, and startOf is asked once
// per piece, so pieces of one entry can start at different places. A currency without a drop pool
// is logged and skipped, and the remaining entries are still thrown.
void ChestBehavior::ThrowContent(const ResourcesList& content, int single, DropAnimation* animation,
                                 engine::Transform* thrower, engine::Vector3 hitSourcePosition, IResourcePicker* picker,
                                 const std::string& logPrefix, const DropStart& startOf) {
    // Without a picker, or with one that doesn't pick up automatically, the drops are thrown
    // without an auto pick.
    const bool autoPick = picker != nullptr && picker->AutoPickResources();
    for (const Resource& entry : content) {
        Currency* currency = CurrenciesController::GetCurrency(entry.currency);
        Pool* pool = currency != nullptr ? currency->Data().DropResPool() : nullptr;
        if (pool == nullptr) {
            engine::Log::Error(logPrefix + " has no drop pool for " + ToString(entry.currency));
            continue;
        }
        for (std::int32_t piece : SplitDrop(entry.amount, single)) {
            engine::GameObject* object = pool->GetPooledObject();
            ResourceDropBehavior* dropped = object != nullptr ? object->GetComponent<ResourceDropBehavior>() : nullptr;
            if (dropped == nullptr) continue;
            engine::Log::Info(logPrefix + " drops " + std::to_string(piece) + " " + ToString(entry.currency));
            const engine::Vector3 start = startOf(*dropped);
            dropped->transform()->setPosition(start);
            dropped->Initialise(piece)
                ->SetDropAnimation(animation)
                ->SetDisableTime(kDropDisableTime)
                ->Throw(thrower, start, hitSourcePosition);
            if (autoPick) dropped->ActivateAutoPick(kAutoPickDelay, picker);
        }
    }
}

// The zone is a box centred on the spawn point, or on the chest itself when none is set. A size of
// 2 along x gives offsets from -1 to 1. The offsets are added along the world axes, so turning the
// spawn point doesn't turn the box.
engine::Vector3 ChestBehavior::RandomPointInSpawnZone() const {
    const engine::Transform* point = resourcesSpawnPoint ? resourcesSpawnPoint.get() : transform();
    const engine::Vector3 half = spawnZone * 0.5f;
    engine::Vector3 at = point->position();
    at.x += engine::Random::Range(-half.x, half.x);
    at.y += engine::Random::Range(-half.y, half.y);
    at.z += engine::Random::Range(-half.z, half.z);
    return at;
}

void ChestBehavior::ThrowDrops(engine::Vector3 hitSourcePosition, IHitter* hitter) {
    ThrowContent(drop, valueOfSingleDropItem, dropAnimation.get(), transform(), hitSourcePosition, hitter,
                 "[Chest]: " + gameObject()->name(),
                 [this](const ResourceDropBehavior&) { return RandomPointInSpawnZone(); });
}

// Scales down the animator's object when there is one, otherwise the chest itself, but what gets
// destroyed at the end is the chest's own object in both cases.
void ChestBehavior::ShrinkAway() {
    engine::Animator* animator = animatorRef.get();
    engine::Component* shrinking = animator != nullptr ? static_cast<engine::Component*>(animator) : this;
    KillCase(disableTweenCase);
    disableTweenCase = TransformTweenCases::DOScale(shrinking, 0.0f, kDisableDuration, kDisableDelay);
    // The callback holds a reference to the object and checks it when it runs, instead of relying
    // on this chest still being there.
    engine::Ref<engine::GameObject> self = gameObject();
    auto destroy = [self] {
        if (engine::GameObject* object = self.get()) engine::Object::Destroy(object);
    };
    // With no tween there is no completion to wait for, so the chest is destroyed right away.
    if (!disableTweenCase) {
        destroy();
        return;
    }
    disableTweenCase->SetEasing(Ease::Type::BackIn);
    disableTweenCase->OnComplete(destroy);
}

void ChestBehavior::OnGroundOpen(bool /*immediately*/) {
    // Activation comes first because Initialise may switch the object off again when the record
    // says the chest was opened. Only manually placed chests load a record here, by their own id;
    // opening the ground again doesn't initialise them twice.
    gameObject()->SetActive(true);
    if (isManuallyPlacedInWorld) Initialise(SaveRecord<ChestSave>(uniqueSaveID));
}

void ChestBehavior::OnGroundHidden(bool /*immediately*/) { gameObject()->SetActive(false); }

// Shared by the world unload and the destruction of the chest; calling it twice is harmless, as
// KillCase skips an empty case.
void ChestBehavior::StopCases() {
    KillCase(disableTweenCase);
    KillCase(colliderTweenCase);
}

void ChestBehavior::OnDestroy() { StopCases(); }

}  // namespace Veltrane
