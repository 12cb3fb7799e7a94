/*
 * Plays the fades of the one screen cover strictly one after another. Show and Hide queue a
 * request, RunNext and Start hand the front one to the current panel, and the panel's report
 * returns through Finish, which runs the caller's callback and starts the next. All state is
 * static, and the turn number ties each report to its fade. Initialise must come first: with no
 * panel a request is logged and its callback runs at once, without a cover.
 */
#include "game/core/ui/Overlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/tween/Tween.h"

namespace Veltrane {

engine::Ref<IOverlayPanel> Overlay::scenePanel;
std::unique_ptr<DummyOverlayPanel> Overlay::dummyPanel;
std::deque<Overlay::Request> Overlay::pending;
bool Overlay::fading = false;
unsigned Overlay::turn = 0;
double Overlay::fadeEndsAt = 0.0;
bool Overlay::runningIsHide = false;
SimpleCallback Overlay::runningCallback;

void Overlay::Reset() {
    scenePanel.reset();
    dummyPanel.reset();
    pending.clear();
    fading = false;
    turn = 0;
    fadeEndsAt = 0.0;
    runningIsHide = false;
    runningCallback = SimpleCallback{};
}

namespace {

const engine::ResetHook kResetHook{"Overlay", &Overlay::Reset, {&Tween::Reset}};

}  // namespace

// The scene panel wins while its object lives. Once that is gone this gives null, because the
// plain fade is made only when Initialise found no scene panel.
IOverlayPanel* Overlay::OverlayPanel() {
    if (IOverlayPanel* panel = scenePanel.get()) return panel;
    return dummyPanel.get();
}

void Overlay::Initialise(engine::Component& controller) {
    // Must precede the resets: Clear reaches the old panel through OverlayPanel.
    Clear();
    scenePanel.reset();
    dummyPanel.reset();
    if (IOverlayPanel* found = controller.GetComponentInChildren<IOverlayPanel>(true)) {
        scenePanel = found;
    } else {
        dummyPanel = std::make_unique<DummyOverlayPanel>(CreateTempCanvas(controller));
    }
    IOverlayPanel* panel = OverlayPanel();
    panel->Initialise();
    panel->SetState(false);
    panel->SetLoadingState(false);
}

engine::Canvas* Overlay::CreateTempCanvas(engine::Component& controller) {
    engine::GameObject* holder = engine::GameObject::Create(kTempOverlayName, controller.transform());
    const int uiLayer = engine::Layers::NameToLayer("UI");
    if (uiLayer >= 0) holder->setLayer(uiLayer);
    engine::RectTransform::Of(*holder)->StretchToParent();
    engine::Canvas* canvas = holder->AddComponent<engine::Canvas>();
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(kTempOverlaySortingOrder);
    return canvas;
}

void Overlay::Show(float duration, SimpleCallback onCompleted, bool showLoadingAnimation) {
    Enqueue({true, duration, std::move(onCompleted), showLoadingAnimation});
}

void Overlay::Hide(float duration, SimpleCallback onCompleted) {
    Enqueue({false, duration, std::move(onCompleted), false});
}

void Overlay::Enqueue(Request request) {
    pending.push_back(std::move(request));
    if (fading && engine::Time::unscaledTimeAsDouble() > fadeEndsAt + kLostFadeGrace) {
        // Nothing will end this turn any more; without this every later user
        // would wait behind it for good.
        engine::Log::Warning("[Overlay]: a fade never ended; its caller goes on and the next request follows");
        Finish(turn);
        return;
    }
    RunNext();
}

void Overlay::RunNext() {
    // A loop, since Start without a panel leaves fading false: three waiting requests then all get
    // their callbacks in this one call.
    while (!fading && !pending.empty()) {
        Request request = std::move(pending.front());
        pending.pop_front();
        Start(std::move(request));
    }
}

void Overlay::Start(Request request) {
    IOverlayPanel* panel = OverlayPanel();
    if (panel == nullptr) {
        // Whoever waits for the cover must still go on.
        engine::Log::Error("[Overlay]: no overlay panel; the UI controller has not initialised it");
        request.onCompleted.Invoke();
        return;
    }
    // All turn state is set before the panel is called, because a panel may report from inside
    // Show or Hide and Finish reads it. With a duration of 0.5 started at time 10, fadeEndsAt is
    // 10.5, and a request made after 11.5 ends the turn by force.
    fading = true;
    const unsigned fadeTurn = ++turn;
    fadeEndsAt = engine::Time::unscaledTimeAsDouble() + request.duration;
    runningIsHide = !request.show;
    runningCallback = std::move(request.onCompleted);
    auto done = [fadeTurn] { Finish(fadeTurn); };
    if (request.show) {
        panel->SetState(true);
        // Before the fade: a panel with nothing to fade reports back at once.
        if (request.showLoadingAnimation) panel->SetLoadingState(true);
        panel->Show(request.duration, done);
    } else {
        panel->Hide(request.duration, done);
    }
}

void Overlay::Finish(unsigned fadeTurn) {
    if (!fading || fadeTurn != turn) return;
    if (runningIsHide) {
        // The panel may have gone with its scene while it faded.
        if (IOverlayPanel* current = OverlayPanel()) {
            current->SetState(false);
            current->SetLoadingState(false);
        }
    }
    // The turn lasts until the callback returns: what it asks of the overlay
    // waits behind the requests made before it.
    SimpleCallback callback = std::move(runningCallback);
    runningCallback = SimpleCallback{};
    callback.Invoke();
    // Clear has already reset fading, and a request the callback made after it may have started a
    // fade; resetting the flag here would let a second one run beside it.
    if (fadeTurn != turn) return;  // cleared meanwhile
    fading = false;
    RunNext();
}

void Overlay::Clear() {
    if (IOverlayPanel* panel = OverlayPanel()) panel->Clear();
    pending.clear();
    fading = false;
    // Outdates the running fade's report: if turn 4 was fading, turn is now 5 and Finish(4)
    // returns at once. The dropped callbacks are never run.
    ++turn;
    runningCallback = SimpleCallback{};
}

}  // namespace Veltrane
