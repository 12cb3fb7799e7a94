#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/missions/Mission.h"

namespace Veltrane {

// Keeps its scene object hidden until a mission of the loaded world has been
// collected. It looks one frame after being enabled, once the chain is loaded.
class ObjectEnablerByMission : public engine::Component {
public:
    // Set on the component.
    std::string requiredMissionId;

    engine::Ref<Mission> missionRef;
    bool subscribedToTheMission = false;

    int executionOrder() const override { return 20; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Check();
    void OnMissionStageChanged(Mission::Stage previousStage, Mission::Stage currentStage);

    engine::Subscription subscription;
};

}  // namespace Veltrane
