#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// Shows the no-internet panel while the device is offline: every 3 s of game
// time it looks at the reachability and acts only on a change.
class NetCheck : public engine::Component {
public:
    static constexpr float kCheckInterval = 3.0f;  // game time

    // Set on the component: the panel in the scene.
    engine::Ref<engine::GameObject> noInternetPanelPrefab;
    // The panel while it is shown.
    engine::Ref<engine::GameObject> currentPanel;
    bool isInternetAvailable = true;

    void ShowNoInternetPanel();
    void HideNoInternetPanel();

protected:
    void OnWake() override;

private:
    engine::Routine CheckForever();
};
