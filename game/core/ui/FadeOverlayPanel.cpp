/*
 * Fades a canvas group between alpha 0 and 1, with separate easings for showing and hiding.
 * Initialise finds or adds the group, and FadeTo drops the previous fade before it starts the next
 * from the current alpha.
 */
#include "game/core/ui/FadeOverlayPanel.h"

#include "game/core/tween/UITweenCases.h"

namespace Veltrane {

void FadeOverlayPanel::Initialise() {
    canvas = GetComponent<engine::Canvas>();
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (group == nullptr) group = gameObject()->AddComponent<engine::CanvasGroup>();
    // Starts hidden, so the first Show has the whole range to fade through.
    group->setAlpha(0.0f);
    canvasGroup = group;
}

void FadeOverlayPanel::Clear() {
    if (fadeTweenCase) fadeTweenCase->Kill();
    fadeTweenCase.reset();
}

void FadeOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    FadeTo(1.0f, duration, showEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    FadeTo(0.0f, duration, hideEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::FadeTo(float alpha, float duration, Ease::Type easing, SimpleCallback onCompleted) {
    // Clear only stops the fade and keeps the group, which is why it can be used here between
    // fades.
    Clear();
    if (!canvasGroup) {
        onCompleted.Invoke();
        return;
    }
    // The last argument selects unscaled time, so the fade also runs while game time is paused.
    fadeTweenCase = UITweenCases::DOFade(canvasGroup.get(), alpha, duration, 0.0f, true)
                        ->SetEasing(easing)
                        ->OnComplete(onCompleted);
}

void FadeOverlayPanel::SetState(bool state) {
    if (canvas) canvas->setEnabled(state);
}

void FadeOverlayPanel::SetLoadingState(bool state) {
    if (loadingObject) loadingObject->SetActive(state);
}

}  // namespace Veltrane
