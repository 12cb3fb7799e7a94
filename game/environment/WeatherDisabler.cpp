/*
 * Switches the day and night cycle and the weather off on the first frame, and back on when the
 * mission reaches Collected or the component is destroyed. The subscribed flag marks that this
 * component holds both, and Release clears it so that a later OnDestroy does nothing more.
 */
#include "game/environment/WeatherDisabler.h"

#include "game/environment/EnvironmentController.h"
#include "game/missions/MissionsController.h"

namespace Veltrane {

void WeatherDisabler::OnFirstFrame() {
    missionRef = MissionsController::GetMissionById(disableWeatherUntillMissionWithIdCompleted);
    // With no such mission, or one already collected, nothing is held and the flag stays false, so
    // OnDestroy has nothing to release.
    if (!missionRef || missionRef->MissionStage() == Mission::Stage::Collected) return;
    if (!subscribedToTheMission)
        subscription = missionRef->OnStageChanged.Add(this, [this](Mission::Stage previous, Mission::Stage current) {
            OnMissionStageChanged(previous, current);
        });
    EnvironmentController::SetDayNightEnabled(false);
    EnvironmentController::SetWeatherEnabled(false);
    subscribedToTheMission = true;
}

void WeatherDisabler::OnMissionStageChanged(Mission::Stage /*previousStage*/, Mission::Stage currentStage) {
    if (currentStage == Mission::Stage::Collected) Release();
}

void WeatherDisabler::Release() {
    EnvironmentController::SetDayNightEnabled(true);
    EnvironmentController::SetWeatherEnabled(true);
    if (missionRef) missionRef->OnStageChanged.Remove(subscription);
    subscription = {};
    subscribedToTheMission = false;
}

// A gate that goes with its world before its mission was collected would
// otherwise hold the next world's cycle for good.
void WeatherDisabler::OnDestroy() {
    if (subscribedToTheMission) Release();
}

}  // namespace Veltrane
