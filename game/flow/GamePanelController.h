#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Veltrane {

// The in-game overlay panels. For now only the asset-loading cover, which the
// game controller raises on its first frame, and the opener of the revive
// panel that a death calls; the panels themselves join later.
class GamePanelController : public engine::Component {
public:
    static engine::Ref<GamePanelController> instance;

    // Set on the component.
    engine::Ref<engine::GameObject> AssetLoading;

    void AssetLoadingOn();
    void AssetLoadingOff();
    void GameReviveOn();

    static void Reset();

protected:
    void OnWake() override;
};

}  // namespace Veltrane
