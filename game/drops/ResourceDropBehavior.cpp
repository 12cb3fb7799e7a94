/*
 * Carries a dropped resource from the throw to its removal. The setters return the drop for
 * chaining: Initialise comes first, because it clears what SetDropAnimation and ActivateAutoPick
 * set, and Throw last. Throw runs one routine, from the asset or built in, that ends in OnLanded,
 * which may start a flight to an automatic picker. PerformPick only asks the picker;
 * OnObjectPicked does the pick and ends in Unload. The handles of the routine, both flights and
 * the collector case are kept so that Unload can stop them.
 */
#include "game/drops/ResourceDropBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "game/controller/GameController.h"
#include "game/controller/GameData.h"
#include "game/core/audio/AudioController.h"
#include "game/core/utils/Bezier.h"
#include "game/core/utils/CoreExtensions.h"
#include "game/drops/DropLanding.h"
#include "game/energy/EnergyController.h"
#include "game/navigation/WorldItemCollector.h"

namespace Veltrane {

using engine::Vector3;

// ---------------------------------------------------------------- the flight to a picker

ResourceDropBehavior::DropTweenCase::DropTweenCase(engine::Transform* drop, engine::Transform* target, Vector3 offset,
                                                   Vector3 targetScale)
    : dropTransform(drop),
      targetTransform(target),
      offset(offset),
      startPosition(drop->position()),
      startScale(drop->localScale()),
      targetScale(targetScale),
      lastTargetPosition(target != nullptr ? target->position() : drop->position()) {
    parentObject = drop->gameObject();
}

// Tells a lost target from a lost drop: only the former runs onTargetLost, which is emptied first
// so that it runs at most once.
bool ResourceDropBehavior::DropTweenCase::Validate() {
    if (!dropTransform) return false;
    if (targetTransform) return true;
    // The target went away mid-flight (a worker removed, a world unloading):
    // its transform is never read again.
    if (onTargetLost) std::exchange(onTargetLost, {})();
    return false;
}

// Relies on Validate having found the target. The target is read each time, so the flight follows
// a moving picker: at t = 0.5 the drop lies midway between its start and the picker's current
// place plus offset.
void ResourceDropBehavior::DropTweenCase::Invoke(float) {
    lastTargetPosition = targetTransform->position();
    const float t = std::clamp(Interpolate(state), 0.0f, 1.0f);
    dropTransform->setPosition(Vector3::Lerp(startPosition, lastTargetPosition + offset, t));
    dropTransform->setLocalScale(Vector3::Lerp(startScale, targetScale, t));
}

void ResourceDropBehavior::DropTweenCase::DefaultComplete() {
    if (targetTransform) lastTargetPosition = targetTransform->position();
    dropTransform->setPosition(lastTargetPosition + offset);
    dropTransform->setLocalScale(targetScale);
}

// ---------------------------------------------------------------- set-up by the thrower

ResourceDropBehavior* ResourceDropBehavior::Initialise(std::int32_t amount) {
    dropAmount = amount;
    isFlying = false;
    isPicked = false;
    isAutoPickupActive = false;
    autoPickupTarget = nullptr;
    dropAnimation = nullptr;
    // A pick flight shrinks the drop to zero, so a reused one needs its size back.
    transform()->setLocalScale(Vector3::one());
    return this;
}

ResourceDropBehavior* ResourceDropBehavior::SetDropAnimation(DropAnimation* animation) {
    dropAnimation = animation;
    return this;
}

ResourceDropBehavior* ResourceDropBehavior::SetDisableTime(float seconds) {
    // The old case is disabled before its handle is overwritten, as this drop could not cancel it
    // afterwards.
    if (collectorCase) collectorCase->MarkAsDisabled();
    collectorCase = WorldItemCollector::RegisterGameObject(this, seconds);
    return this;
}

// Takes effect in OnLanded, so it has to be called before the drop lands; a null target switches
// automatic picking off.
ResourceDropBehavior* ResourceDropBehavior::ActivateAutoPick(float delay, IResourcePicker* target) {
    autoPickupDelay = delay;
    autoPickupTarget = target;
    isAutoPickupActive = target != nullptr;
    return this;
}

// ---------------------------------------------------------------- the throw

Vector3 ResourceDropBehavior::ChooseBuiltInEnd(Vector3 throwerPosition, float verticalOffset) {
    return DropLanding::Choose(throwerPosition.y, [&] {
        return CoreExtensions::AddToY(
            CoreExtensions::GetRandomPositionAroundObject(throwerPosition, kThrowMinDistance, kThrowMaxDistance),
            verticalOffset);
    });
}

ResourceDropBehavior* ResourceDropBehavior::Throw(engine::Transform* dropParent, Vector3 startPosition,
                                                  Vector3 hitPosition) {
    if (isFlying) return this;
    isFlying = true;
    transform()->setPosition(startPosition);
    transform()->setRotation(engine::Quaternion::identity());
    transform()->setLocalScale(Vector3::one());

    if (dropAnimation) {
        DropAnimation::Data data{dropParent, transform(), verticalOffset, startPosition, hitPosition};
        engine::Ref<ResourceDropBehavior> self = this;
        animationCoroutine = StartRoutine(dropAnimation->AnimationEnumerator(data, [self] {
            if (self) self->OnLanded();
        }));
    } else {
        const Vector3 thrower = dropParent != nullptr ? dropParent->position() : startPosition;
        animationCoroutine = StartRoutine(BuiltInThrow(startPosition, ChooseBuiltInEnd(thrower, verticalOffset)));
    }
    return this;
}

engine::Routine ResourceDropBehavior::BuiltInThrow(Vector3 start, Vector3 end) {
    // The control point lies above the start by half the fall: from y = 2 to y = 0 it is at 3,
    // which puts the drop at 2 again halfway. With equal heights the path is flat, and with a
    // higher end it dips at first.
    const Vector3 control((start.x + end.x) * 0.5f, start.y + (start.y - end.y) * 0.5f, (start.z + end.z) * 0.5f);
    float elapsed = 0.0f;
    while (elapsed < kThrowDuration) {
        transform()->setPosition(Bezier::EvaluateQuadratic(start, control, end, elapsed / kThrowDuration));
        co_await engine::Wait::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The loop leaves before drawing the last point, so the exact end is set here.
    transform()->setPosition(end);
    OnLanded();
}

void ResourceDropBehavior::OnLanded() {
    isFlying = false;
    // The throw routine itself calls this as it ends, so its handle is dropped and a later
    // StopThrow has nothing to stop.
    animationCoroutine = {};
    if (AudioClips* clips = AudioController::AudioClips())
        PlayStorageSound(clips->resourcesDropInStorageSound.get(), transform()->position());
    if (!isAutoPickupActive || !autoPickupTarget || autoPickupTarget->SnappingTransform() == nullptr) return;

    // Keeps the drop's scale and sets no onTargetLost: the drop isn't picked yet, so losing the
    // picker must not unload it.
    auto flight =
        std::make_shared<DropTweenCase>(transform(), autoPickupTarget->SnappingTransform(),
                                        Vector3(0.0f, kAutoPickFlightHeight, 0.0f), transform()->localScale());
    engine::Ref<ResourceDropBehavior> self = this;
    flight->SetEasing(Ease::Type::SineIn);
    flight->SetDuration(kPickFlightDuration);
    flight->SetDelay(autoPickupDelay);
    flight->OnComplete([self] {
        if (self) self->PerformPick(self->autoPickupTarget.get());
    });
    autoPickupTweenCase = flight->StartTween();
}

// ---------------------------------------------------------------- picking

void ResourceDropBehavior::PerformPick(IResourcePicker* target) {
    if (target == nullptr || isPicked) return;
    target->OnResourcePickPerformed(this);
}

void ResourceDropBehavior::OnObjectPicked(IResourcePicker* target, bool playAnimation) {
    if (isPicked) return;
    // Set before the listeners run, so one that picks again is turned away. Stopping the throw and
    // the automatic flight leaves the pick flight alone in moving the drop.
    isPicked = true;
    KillAutoPickFlight();
    StopThrow();
    if (AudioClips* clips = AudioController::AudioClips())
        PlayStorageSound(clips->resourcesPickUpFromStorageSound.get(), transform()->position());

    if (ResourcePicked.Count() > 0) {
        // Listeners serve one pick: the list is cleared so that a reused drop doesn't call them
        // again.
        ResourcePicked.Invoke();
        ResourcePicked.Clear();
    }

    engine::Transform* snapping = target != nullptr ? target->SnappingTransform() : nullptr;
    if (playAnimation && snapping != nullptr) {
        auto flight = std::make_shared<DropTweenCase>(transform(), snapping, Vector3(0.0f, kPickFlightHeight, 0.0f),
                                                      Vector3::zero());
        engine::Ref<ResourceDropBehavior> self = this;
        // Both ends of the flight unload the drop, arrival and the loss of the picker, because a
        // picked drop can't be picked again.
        flight->onTargetLost = [self] {
            if (self) self->Unload();
        };
        flight->SetEasing(Ease::Type::SineIn);
        flight->SetDuration(kPickFlightDuration);
        flight->OnComplete([self] {
            if (self) self->Unload();
        });
        pickTweenCase = flight->StartTween();
    } else {
        Unload();
    }

    // Berries restore energy only while the whole portion stays below the maximum; one that would
    // just reach it restores nothing.
    if (currencyType == Veltrane::CurrencyType::Berries && EnergyController::Data() != nullptr &&
        EnergyController::EnergyPoints() + kBerriesEnergy < EnergyController::Data()->maxEnergyPoints)
        EnergyController::RestoreEnergyPoints(kBerriesEnergy);
}

// ---------------------------------------------------------------- going away

void ResourceDropBehavior::OnWorldItemCollected() {
    // The collector is already handling this case, so it is let go first and ForgetCollectorCase
    // doesn't disable it.
    collectorCase = nullptr;
    Unload();
}

void ResourceDropBehavior::Unload() {
    KillAutoPickFlight();
    // The handle is emptied before the case is killed, so a call back into Unload finds nothing
    // left to kill.
    if (pickTweenCase) std::exchange(pickTweenCase, nullptr)->Kill();
    StopThrow();
    ForgetCollectorCase();
    gameObject()->SetActive(false);
}

void ResourceDropBehavior::StopThrow() {
    // A stopped routine doesn't reach OnLanded, so isFlying is cleared here; otherwise Throw would
    // go on returning early.
    if (animationCoroutine) StopRoutine(std::exchange(animationCoroutine, {}));
    isFlying = false;
}

void ResourceDropBehavior::KillAutoPickFlight() {
    if (autoPickupTweenCase) std::exchange(autoPickupTweenCase, nullptr)->Kill();
}

void ResourceDropBehavior::ForgetCollectorCase() {
    if (collectorCase) std::exchange(collectorCase, nullptr)->MarkAsDisabled();
}

void ResourceDropBehavior::PlayStorageSound(engine::AudioClip* clip, Vector3 position) {
    if (clip == nullptr) return;
    if (GameData* data = GameController::Data()) data->storageSoundHandler.Play(clip, position);
}

}  // namespace Veltrane
