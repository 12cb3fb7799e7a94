#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ui/DummyOverlayPanel.h"
#include "game/core/ui/IOverlayPanel.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// The full-screen cover shown over world changes and respawns, in unscaled
// time, through the panel found under the UI controller.
class Overlay {
public:
    static constexpr const char* kTempOverlayName = "[TEMP OVERLAY]";
    static constexpr int kTempOverlaySortingOrder = 999;

    Overlay() = delete;

    // Takes the first overlay panel under the controller's object, or makes
    // the plain fade on a canvas of its own.
    static void Initialise(engine::Component& controller);

    static void Show(float duration, SimpleCallback onCompleted, bool showLoadingAnimation = false);
    static void Hide(float duration, SimpleCallback onCompleted = {});
    static void Clear();
    // Forgets everything, as a new process would start (the reset registry).
    static void Reset();

    // None before Initialise or once the panel's object is gone.
    static IOverlayPanel* OverlayPanel();

private:
    static engine::Canvas* CreateTempCanvas(engine::Component& controller);

    // A panel in the scene is held weakly; the plain fade is owned here.
    static engine::Ref<IOverlayPanel> scenePanel;
    static std::unique_ptr<DummyOverlayPanel> dummyPanel;
};

}  // namespace Veltrane
