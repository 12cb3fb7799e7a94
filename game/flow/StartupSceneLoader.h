#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Veltrane {

// On the start-up scene: once the framework's loading sequence has finished,
// loads the scene that comes next (the game scene, for now; the start-up
// screen and the main menu take this place when they come).
class StartupSceneLoader : public engine::Component {
public:
    // Set on the component.
    std::string nextScene;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void LoadNextScene();

    engine::Subscription loadingFinished;
    bool requested = false;
};

}  // namespace Veltrane
