/*
 * Builds a transparent black image over a canvas and fades its alpha up to show and down to hide.
 * Show and Hide both go through FadeTo, which replaces the running fade, so one fade at most is
 * held at a time. Initialise has to come first for a fade to be visible.
 */
#include "game/core/ui/DummyOverlayPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/tween/GraphicTweenCases.h"

namespace Veltrane {

void DummyOverlayPanel::Initialise() {
    // A repeated call keeps the existing image; after Clear a new one can be made.
    if (!canvas || image) return;
    engine::GameObject* holder = engine::GameObject::Create(kImageObjectName, canvas->transform());
    holder->setLayer(canvas->gameObject()->layer());
    engine::RectTransform::Of(*holder)->StretchToParent();
    engine::Image* created = holder->AddComponent<engine::Image>();
    created->setColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    image = created;
}

void DummyOverlayPanel::StopFade() {
    if (fadeTweenCase) fadeTweenCase->Kill();
    fadeTweenCase.reset();
}

void DummyOverlayPanel::Clear() {
    StopFade();
    if (image) engine::Object::Destroy(image->gameObject());
    image.reset();
}

void DummyOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    FadeTo(1.0f, duration, std::move(onCompleted));
}

void DummyOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    FadeTo(0.0f, duration, std::move(onCompleted));
}

void DummyOverlayPanel::FadeTo(float alpha, float duration, SimpleCallback onCompleted) {
    // The replaced fade is killed rather than completed, so its callback does not run.
    StopFade();
    if (!image) {
        // With nothing to fade the callback still runs, at once, so a caller waiting on it can go
        // on.
        onCompleted.Invoke();
        return;
    }
    fadeTweenCase = GraphicTweenCases::DOFade(image.get(), alpha, duration, 0.0f, true)
                        ->SetEasing(Ease::Type::Linear)
                        ->OnComplete(onCompleted);
}

void DummyOverlayPanel::SetState(bool state) {
    if (canvas) canvas->setEnabled(state);
}

}  // namespace Veltrane
