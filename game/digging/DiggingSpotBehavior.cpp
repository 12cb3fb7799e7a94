/*
 * Plays out a single dig, from the growing-in of the spot to its removal. GetHit does the work in
 * one pass: it picks chest or drops, starts particle and sound, hides the spot, tells the player
 * and then the spawn point, which calls back into Unload. The hit particle is detached in OnWake
 * so it can play on after the spot, which makes Unload responsible for destroying it.
 */
#include "game/digging/DiggingSpotBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/chests/ChestBehavior.h"
#include "game/core/audio/AudioController.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/ParticleTweenCases.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/TweenCase.h"
#include "game/digging/DiggingSpawnPoint.h"
#include "game/drops/ResourceDropBehavior.h"
#include "game/player/PlayerBehavior.h"
#include "game/sources/IHitter.h"
#include "game/tools/Interaction.h"
#include "game/tools/UnlockableToolsController.h"

namespace Veltrane {

namespace {

// Takes the caller's pointer by reference so that it is emptied along with the kill; an empty
// pointer is fine.
void KillCase(std::shared_ptr<TweenCase>& tweenCase) {
    if (tweenCase) tweenCase->Kill();
    tweenCase.reset();
}

}  // namespace

void DiggingSpotBehavior::OnWake() {
    // The particle plays on where the spot was after the spot is gone.
    if (engine::ParticleSystem* particle = hitParticle.get()) {
        particle->transform()->SetParent(nullptr);
        particle->gameObject()->SetActive(false);
    }
}

void DiggingSpotBehavior::LinkSpawnPoint(DiggingSpawnPoint* point) { linkedSpawnPoint = point; }

DiggingSpawnPoint* DiggingSpotBehavior::LinkedSpawnPoint() const { return linkedSpawnPoint.get(); }

void DiggingSpotBehavior::PlaySpawnAnimation() {
    transform()->setLocalScale(engine::Vector3::zero());
    // A scale tween still running would work against the new one.
    KillCase(spawnTweenCase);
    spawnTweenCase = TransformTweenCases::DOScale(this, 1.0f, kSpawnAnimationDuration);
    if (spawnTweenCase) spawnTweenCase->SetEasing(Ease::Type::SineOut);
}

engine::Transform* DiggingSpotBehavior::SnappingTransform() const { return transform(); }

bool DiggingSpotBehavior::IsActive() const { return gameObject()->activeSelf(); }

bool DiggingSpotBehavior::IsHittable() const {
    return UnlockableToolsController::IsToolUnlocked(Veltrane::InteractionAnimationType::Digging);
}

void DiggingSpotBehavior::ActivateInteractionAnimation(Interaction& interaction) {
    interaction.Activate(Veltrane::InteractionAnimationType::Digging);
}

void DiggingSpotBehavior::GetHit(engine::Vector3 hitSourcePosition, bool /*drop*/, IHitter* hitter) {
    engine::Log::Info("[Digging]: " + gameObject()->name() + " is dug");
    // The draw is made only when a chest template is set. With a chance of 0.25, a draw of 0.1
    // brings the chest and 0.6 the drops.
    if (chestPrefab && engine::Random::Value() < chestSpawnChance)
        DigUpChest();
    else
        ThrowDrops(hitSourcePosition, hitter);
    PlayHitParticle();
    if (engine::AudioClip* clip = hitAudioClip.get())
        AudioController::PlaySound(clip, transform()->position(), kHitVolume, 1.0f);

    gameObject()->SetActive(false);
    if (PlayerBehavior* player = PlayerBehavior::GetBehavior()) player->OnHittableOutsideRangeOrCompleted(this);
    if (DiggingSpawnPoint* point = linkedSpawnPoint.get()) {
        // Cleared before the call, so a further hit cannot report the same spot twice.
        linkedSpawnPoint.reset();
        point->OnPointCollected();
    }
}

void DiggingSpotBehavior::DigUpChest() {
    // Every dug chest shares one record, shut again for each.
    SaveRecord<ChestSave> save(kDiggingChestSaveId);
    // Must come before Initialise, which is handed this same record.
    if (ChestSave* record = save.get()) record->IsOpened = false;
    engine::GameObject* object =
        chestPrefab->Instantiate(transform()->position(), engine::Quaternion::identity(), transform()->parent());
    ChestBehavior* chest = object != nullptr ? object->GetComponent<ChestBehavior>() : nullptr;
    if (chest == nullptr) {
        engine::Log::Error("[Digging]: the chest template of " + gameObject()->name() + " has no chest");
        if (object != nullptr) engine::Object::Destroy(object);
        return;
    }
    engine::Log::Info("[Digging]: a chest comes up at " + gameObject()->name());
    chest->SetDrop(chestDrop, valueOfSingleDropItemInChest);
    chest->SetUnlockType(ChestBehavior::UnlockType::Unlocked, {});
    chest->Initialise(save);
    chest->ActivateColliderWithDelay(kChestColliderDelay);
}

void DiggingSpotBehavior::ThrowDrops(engine::Vector3 hitSourcePosition, IHitter* hitter) {
    // Copied by value into the function below, which therefore does not depend on the spot. With
    // the spot at height 1.0 and a verticalOffset of 0.5 that function returns height 1.5.
    const engine::Vector3 at = transform()->position();
    ChestBehavior::ThrowContent(drop, valueOfSingleDropItem, dropAnimation.get(), transform(), hitSourcePosition,
                                hitter, "[Digging]: " + gameObject()->name(),
                                [at](const ResourceDropBehavior& dropped) {
                                    return engine::Vector3{at.x, at.y + dropped.verticalOffset, at.z};
                                });
}

void DiggingSpotBehavior::PlayHitParticle() {
    engine::ParticleSystem* particle = hitParticle.get();
    if (particle == nullptr) return;
    // OnWake left the object off and without a parent, so it is switched on and moved to the spot
    // by hand.
    particle->gameObject()->SetActive(true);
    particle->transform()->setPosition(transform()->position());
    particle->Play();
}

void DiggingSpotBehavior::Unload() {
    engine::ParticleSystem* particle = hitParticle.get();
    if (particle == nullptr) return;
    engine::Ref<engine::GameObject> particleObject = particle->gameObject();
    // Unload can run twice, when the world unloads during the delay after a dig; the earlier wait
    // is dropped so that one remains.
    KillCase(particleTweenCase);
    particleTweenCase = ParticleTweenCases::WaitForEnd(particle);
    auto destroy = [particleObject] {
        if (engine::GameObject* o = particleObject.get()) engine::Object::Destroy(o);
    };
    // Without a case to wait on, nothing would call destroy later, so it runs at once.
    if (particleTweenCase)
        particleTweenCase->OnComplete(destroy);
    else
        destroy();
}

// The particle's wait is left alone, because it may have to finish after the spot is gone.
void DiggingSpotBehavior::OnDestroy() { KillCase(spawnTweenCase); }

}  // namespace Veltrane
