/*
 * Turns the entrance's event into a finished and claimed mission. Activate starts the mission and
 * subscribes; the event finishes it and asks the controller for the claim; Deactivate drops the
 * subscription.
 */
#include "game/missions/SubworldEnterMission.h"

#include "game/missions/MissionsController.h"
#include "game/world/SubworldEntrance.h"

namespace Veltrane {

void SubworldEnterMission::Initialise() {
    Mission::Initialise();
    MissionSave::Bind(save, *this);
}

void SubworldEnterMission::Activate() {
    Mission::Activate();
    StartMission();
    // Removes an earlier subscription, so that activating twice does not handle one entry twice.
    Unsubscribe();
    if (subworldEntrance)
        enteredSubscription = subworldEntrance->SubworldEntered.Add(this, [this] { OnSubworldEntered(); });
}

void SubworldEnterMission::OnSubworldEntered() {
    isDirty = true;
    FinishMission();
    // Has to follow FinishMission, because only a Finished mission is paid. The claim goes to the
    // controller's active mission, which must be this one.
    MissionsController::CompleteMission();
}

void SubworldEnterMission::Unsubscribe() {
    if (enteredSubscription && subworldEntrance) subworldEntrance->SubworldEntered.Remove(enteredSubscription);
    enteredSubscription = {};
}

void SubworldEnterMission::Deactivate() {
    Mission::Deactivate();
    Unsubscribe();
}

float SubworldEnterMission::GetProgress() const {
    return missionStage == Stage::Finished || missionStage == Stage::Collected ? 1.0f : 0.0f;
}

engine::Vector3 SubworldEnterMission::GetDefaultPreviewPosition() const {
    return subworldEntrance ? subworldEntrance->transform()->position() : engine::Vector3{};
}

}  // namespace Veltrane
