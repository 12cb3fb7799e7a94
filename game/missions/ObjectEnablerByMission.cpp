/*
 * Switches its object off while the required mission is uncollected and on again from the
 * mission's stage event. OnEnable defers Check by a frame; Check subscribes and hides the object,
 * and the Collected stage unsubscribes and shows it. That enables it anew, and the next Check
 * finds the mission collected and leaves it visible.
 */
#include "game/missions/ObjectEnablerByMission.h"

#include "engine/core/GameObject.h"
#include "game/core/tween/Tween.h"
#include "game/missions/MissionsController.h"

namespace Veltrane {

void ObjectEnablerByMission::OnEnable() {
    engine::Ref<ObjectEnablerByMission> self = this;
    Tween::NextFrame([self] {
        if (self) self->Check();
    });
}

void ObjectEnablerByMission::Check() {
    missionRef = MissionsController::GetMissionById(requiredMissionId);
    if (!missionRef) return;
    if (missionRef->MissionStage() == Mission::Stage::Collected || !gameObject()->activeInHierarchy()) {
        missionRef.reset();
        return;
    }
    // The object may be enabled by something else while it waits; the flag prevents a second
    // subscription.
    if (!subscribedToTheMission) {
        subscription = missionRef->OnStageChanged.Add(this, [this](Mission::Stage previous, Mission::Stage current) {
            OnMissionStageChanged(previous, current);
        });
        subscribedToTheMission = true;
    }
    // Hidden only once subscribed, since the stage event is what brings it back.
    gameObject()->SetActive(false);
}

void ObjectEnablerByMission::OnMissionStageChanged(Mission::Stage /*previousStage*/, Mission::Stage currentStage) {
    if (currentStage != Mission::Stage::Collected) return;
    if (missionRef) missionRef->OnStageChanged.Remove(subscription);
    subscribedToTheMission = false;
    gameObject()->SetActive(true);
}

void ObjectEnablerByMission::OnDestroy() {
    if (subscribedToTheMission && missionRef) missionRef->OnStageChanged.Remove(subscription);
    subscribedToTheMission = false;
}

}  // namespace Veltrane
