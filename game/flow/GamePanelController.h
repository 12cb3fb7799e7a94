#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Veltrane {

// The in-game overlay panels. For now only the asset-loading cover, which the
// game controller raises on its first frame; the other panels join it later.
class GamePanelController : public engine::Component {
public:
    static engine::Ref<GamePanelController> instance;

    // Set on the component.
    engine::Ref<engine::GameObject> AssetLoading;

    void AssetLoadingOn();
    void AssetLoadingOff();

    static void Reset();

protected:
    void OnWake() override;
};

}  // namespace Veltrane
