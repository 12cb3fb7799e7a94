/*
 * Holds the life of one spot on one point: making or adopting it, showing it once the ground is
 * open, and clearing it after it is dug or the world unloads. activePointBehavior is the central
 * state: while it refers to a spot the point counts as taken, and the controller passes it over. A
 * dug spot calls OnPointCollected, which frees the point through a delayed call.
 */
#include "game/digging/DiggingSpawnPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenCase.h"
#include "game/digging/DiggingController.h"
#include "game/digging/DiggingSpotBehavior.h"
#include "game/world/BaseWorldBehavior.h"

namespace Veltrane {

BaseWorldBehavior* DiggingSpawnPoint::LinkedWorldBehavior() const { return linkedWorld.get(); }

void DiggingSpawnPoint::SetLinkedWorldBehavior(BaseWorldBehavior* world) { linkedWorld = world; }

bool DiggingSpawnPoint::IsActive() const { return !activePointBehavior; }

DiggingSpotBehavior* DiggingSpawnPoint::ActivePointBehavior() const { return activePointBehavior.get(); }

void DiggingSpawnPoint::ShowOrHide(DiggingSpotBehavior& spot) const {
    if (isGroundOpened)
        spot.PlaySpawnAnimation();
    else
        spot.gameObject()->SetActive(false);
}

DiggingSpotBehavior* DiggingSpawnPoint::Spawn(engine::ObjectTemplate* prefab) {
    if (prefab == nullptr) return nullptr;
    const float yaw = static_cast<float>(engine::Random::Range(0, 360));
    engine::GameObject* object =
        prefab->Instantiate(transform()->position(), engine::Quaternion::Euler(0.0f, yaw, 0.0f), transform()->parent());
    // Starts at zero so that it is not seen at full size before PlaySpawnAnimation grows it.
    object->transform()->setLocalScale(engine::Vector3::zero());
    DiggingSpotBehavior* spot = object->GetComponent<DiggingSpotBehavior>();
    if (spot == nullptr) {
        engine::Object::Destroy(object);
        return nullptr;
    }
    spot->LinkSpawnPoint(this);
    ShowOrHide(*spot);
    activePointBehavior = spot;
    object->setName(prefab->name() + " at " + gameObject()->name());
    engine::Log::Info("[Digging]: a spot appears at " + gameObject()->name());
    return spot;
}

void DiggingSpawnPoint::OnPointCollected() {
    DiggingSpotBehavior* spot = activePointBehavior.get();
    if (spot == nullptr) return;
    // The spot's particle outlives it, so Unload arranges its removal before the spot is
    // destroyed.
    spot->Unload();
    StopDisableDelay();
    // A ref and not the bare pointer, since the spot may be gone by the time the call runs.
    engine::Ref<DiggingSpotBehavior> dug = spot;
    disableDelayTweenCase = Tween::DelayedCall(kDisableDelay, [this, dug] {
        // The controller matches by pointer, so it is told before the spot is destroyed. Until
        // then a dug spot still counts toward the maximum.
        DiggingController::OnDiggingPointCollected(dug.get());
        if (DiggingSpotBehavior* s = dug.get()) engine::Object::Destroy(s->gameObject());
        activePointBehavior.reset();
    });
    if (isManuallyPlacedInWorld)
        if (DiggingPointSave* record = pointSave.get()) record->IsCollected = true;
}

void DiggingSpawnPoint::OnWorldLoaded() {
    if (!isManuallyPlacedInWorld) {
        // useForGlobalSpawn has no say here: a point without a fixed spot is registered either
        // way.
        DiggingController::RegisterSpawnPoint(this);
        return;
    }
    pointSave = SaveRecord<DiggingPointSave>(uniqueSaveID);
    const DiggingPointSave* record = pointSave.get();
    if (record != nullptr && record->IsCollected) {
        engine::Log::Info("[Digging]: " + uniqueSaveID + " was dug before");
        if (DiggingSpotBehavior* fixed = manualDiggingPoint.get()) engine::Object::Destroy(fixed->gameObject());
        manualDiggingPoint.reset();
        activePointBehavior.reset();
    } else if (DiggingSpotBehavior* fixed = manualDiggingPoint.get()) {
        activePointBehavior = fixed;
        fixed->LinkSpawnPoint(this);
        ShowOrHide(*fixed);
    }
    if (useForGlobalSpawn) DiggingController::RegisterSpawnPoint(this);
}

void DiggingSpawnPoint::OnWorldUnloaded() {
    // Stopped first, or the delayed call could still run after the world is unloaded.
    StopDisableDelay();
    if (DiggingSpotBehavior* spot = activePointBehavior.get()) {
        spot->Unload();
        engine::Object::Destroy(spot->gameObject());
    }
    activePointBehavior.reset();
}

void DiggingSpawnPoint::OnGroundOpen(bool /*immediately*/) {
    isGroundOpened = true;
    if (DiggingSpotBehavior* spot = activePointBehavior.get()) {
        spot->gameObject()->SetActive(true);
        spot->PlaySpawnAnimation();
    }
}

// A spot already showing stays; the flag decides only for spots placed from now on.
void DiggingSpawnPoint::OnGroundHidden(bool /*immediately*/) { isGroundOpened = false; }

void DiggingSpawnPoint::StopDisableDelay() {
    if (disableDelayTweenCase) disableDelayTweenCase->Kill();
    disableDelayTweenCase.reset();
}

// The delayed call captures this, so it must not outlive the point.
void DiggingSpawnPoint::OnDestroy() { StopDisableDelay(); }

}  // namespace Veltrane
