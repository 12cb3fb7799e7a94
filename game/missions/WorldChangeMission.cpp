/*
 * Starts its mission on activation and ends it from the zone's entered event, whose handler
 * finishes the mission and completes it through MissionsController in the same call. The
 * subscription lasts from Activate to Deactivate, and without a zone there is nothing to listen
 * to.
 */
#include "game/missions/WorldChangeMission.h"

#include "game/missions/MissionsController.h"
#include "game/world/WorldChangeZoneBehavior.h"

namespace Veltrane {

void WorldChangeMission::Initialise() {
    Mission::Initialise();
    MissionSave::Bind(save, *this);
}

void WorldChangeMission::Activate() {
    Mission::Activate();
    StartMission();
    Unsubscribe();
    if (worldChangeZone)
        enteredSubscription = worldChangeZone->OnWorldChangeZoneEntered.Add(this, [this] { OnZoneEntered(); });
}

void WorldChangeMission::OnZoneEntered() {
    isDirty = true;
    FinishMission();
    MissionsController::CompleteMission();
}

void WorldChangeMission::Unsubscribe() {
    // The zone may be gone by now, in which case just the handle is cleared.
    if (enteredSubscription && worldChangeZone) worldChangeZone->OnWorldChangeZoneEntered.Remove(enteredSubscription);
    enteredSubscription = {};
}

void WorldChangeMission::Deactivate() {
    Mission::Deactivate();
    Unsubscribe();
}

float WorldChangeMission::GetProgress() const {
    // Collected counts too, so progress does not drop back to 0 afterwards.
    return missionStage == Stage::Finished || missionStage == Stage::Collected ? 1.0f : 0.0f;
}

engine::Vector3 WorldChangeMission::GetDefaultPreviewPosition() const {
    return worldChangeZone ? worldChangeZone->transform()->position() : engine::Vector3{};
}

}  // namespace Veltrane
