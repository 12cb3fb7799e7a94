/*
 * Routes cover requests to one current panel: a scene panel found under the controller, or else a
 * dummy panel on a canvas created here. Initialise makes the choice and starts the panel switched
 * off. Show switches the panel on before it animates, while Hide switches it off only once the
 * panel reports that it has finished.
 */
#include "game/core/ui/Overlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/tween/Tween.h"

namespace Veltrane {

engine::Ref<IOverlayPanel> Overlay::scenePanel;
std::unique_ptr<DummyOverlayPanel> Overlay::dummyPanel;

void Overlay::Reset() {
    scenePanel.reset();
    dummyPanel.reset();
}

namespace {

const engine::ResetHook kResetHook{"Overlay", &Overlay::Reset, {&Tween::Reset}};

}  // namespace

IOverlayPanel* Overlay::OverlayPanel() {
    // The scene panel wins while it exists. The dummy is created only in Initialise when no scene
    // panel was found, so the result is null before that and after the scene panel is gone.
    if (IOverlayPanel* panel = scenePanel.get()) return panel;
    return dummyPanel.get();
}

void Overlay::Initialise(engine::Component& controller) {
    // Must come before the resets: Clear reaches the old panel through the same two pointers.
    Clear();
    scenePanel.reset();
    dummyPanel.reset();
    if (IOverlayPanel* found = controller.GetComponentInChildren<IOverlayPanel>(true)) {
        scenePanel = found;
    } else {
        dummyPanel = std::make_unique<DummyOverlayPanel>(CreateTempCanvas(controller));
    }
    // One of the branches above has just set a panel, so it is used without a null test.
    IOverlayPanel* panel = OverlayPanel();
    panel->Initialise();
    panel->SetState(false);
    panel->SetLoadingState(false);
}

engine::Canvas* Overlay::CreateTempCanvas(engine::Component& controller) {
    engine::GameObject* holder = engine::GameObject::Create(kTempOverlayName, controller.transform());
    const int uiLayer = engine::Layers::NameToLayer("UI");
    // A negative index means there is no such layer; the holder then keeps the layer it was
    // created with.
    if (uiLayer >= 0) holder->setLayer(uiLayer);
    engine::RectTransform::Of(*holder)->StretchToParent();
    engine::Canvas* canvas = holder->AddComponent<engine::Canvas>();
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(kTempOverlaySortingOrder);
    return canvas;
}

void Overlay::Show(float duration, SimpleCallback onCompleted, bool showLoadingAnimation) {
    IOverlayPanel* panel = OverlayPanel();
    if (panel == nullptr) {
        // Whoever waits for the cover must still go on.
        engine::Log::Error("[Overlay]: no overlay panel; the UI controller has not initialised it");
        onCompleted.Invoke();
        return;
    }
    panel->SetState(true);
    panel->Show(duration, std::move(onCompleted));
    if (showLoadingAnimation) panel->SetLoadingState(true);
}

void Overlay::Hide(float duration, SimpleCallback onCompleted) {
    IOverlayPanel* panel = OverlayPanel();
    if (panel == nullptr) {
        engine::Log::Error("[Overlay]: no overlay panel; the UI controller has not initialised it");
        onCompleted.Invoke();
        return;
    }
    // The canvas stays on until the panel calls back, since switching it off here would cut the
    // fade short.
    panel->Hide(duration, [onCompleted]() mutable {
        // The panel may have gone with its scene while it faded.
        if (IOverlayPanel* current = OverlayPanel()) {
            current->SetState(false);
            current->SetLoadingState(false);
        }
        // Invoked last, so that a Show started from this callback is not undone by the two
        // switches above.
        onCompleted.Invoke();
    });
}

void Overlay::Clear() {
    // Does nothing when there is no panel, which lets the first Initialise call it
    // unconditionally.
    if (IOverlayPanel* panel = OverlayPanel()) panel->Clear();
}

}  // namespace Veltrane
