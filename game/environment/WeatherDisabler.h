#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/missions/Mission.h"

namespace Veltrane {

// Holds the day and night cycle and the weather until a mission of the world
// has been collected.
class WeatherDisabler : public engine::Component {
public:
    // Set on the component: the id of the mission.
    std::string disableWeatherUntillMissionWithIdCompleted;

    engine::Ref<Mission> missionRef;
    bool subscribedToTheMission = false;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void OnMissionStageChanged(Mission::Stage previousStage, Mission::Stage currentStage);
    void Release();

    engine::Subscription subscription;
};

}  // namespace Veltrane
