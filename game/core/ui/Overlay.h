#pragma once

#include <deque>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ui/DummyOverlayPanel.h"
#include "game/core/ui/IOverlayPanel.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// The full-screen cover shown over world changes and respawns, in unscaled
// time, through the panel found under the UI controller.
//
// Several parts of the game use the one cover at once (a passage into a
// sub-world, a death, a world change) and each puts its next step in the
// callback. Requests therefore take turns: one made while a fade runs waits
// for that fade to end and its callback to return, and then starts from where
// the cover stands. Every callback runs once its own fade is done, so a Show's
// caller always finds the screen covered and a Hide's caller finds it clear.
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
    // Also drops the requests still waiting: they belong to the scene that
    // is going.
    static void Clear();
    // Forgets everything, as a new process would start (the reset registry).
    static void Reset();

    // None before Initialise or once the panel's object is gone.
    static IOverlayPanel* OverlayPanel();
    // Whether a fade runs (or its callback does).
    static bool IsFading() { return fading; }
    // Requests waiting for their turn.
    static size_t PendingRequests() { return pending.size(); }

    // A fade that has not reported back this long after its end was killed
    // from outside (a tween purge, its panel gone); the next request does not
    // wait for it. Longer than any frame.
    static constexpr float kLostFadeGrace = 1.0f;

private:
    struct Request {
        bool show = true;
        float duration = 0.0f;
        SimpleCallback onCompleted;
        bool showLoadingAnimation = false;
    };

    static engine::Canvas* CreateTempCanvas(engine::Component& controller);
    static void Enqueue(Request request);
    static void RunNext();
    static void Start(Request request);
    static void Finish(unsigned fadeTurn);

    // A panel in the scene is held weakly; the plain fade is owned here.
    static engine::Ref<IOverlayPanel> scenePanel;
    static std::unique_ptr<DummyOverlayPanel> dummyPanel;
    static std::deque<Request> pending;
    static bool fading;
    // Counts started fades, so that a late report of a dropped one is ignored.
    static unsigned turn;
    static double fadeEndsAt;
    // The running fade's kind and callback.
    static bool runningIsHide;
    static SimpleCallback runningCallback;
};

}  // namespace Veltrane
