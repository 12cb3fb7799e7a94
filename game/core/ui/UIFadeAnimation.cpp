/*
 * Fades a canvas group's alpha to 1 for Show and to 0 for Hide, both through FadeTo. Each call
 * stops the fade before it; a missing group or an immediate call runs the callback at once,
 * without a tween.
 */
#include "game/core/ui/UIFadeAnimation.h"

#include "game/core/tween/UITweenCases.h"

namespace Veltrane {

void UIFadeAnimation::Stop() {
    if (fadeTweenCase) fadeTweenCase->Kill();
    fadeTweenCase.reset();
}

void UIFadeAnimation::Show(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    FadeTo(0.0f, 1.0f, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::Hide(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    FadeTo(1.0f, 0.0f, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::FadeTo(float from, float to, float duration, float delay, bool immediately,
                             SimpleCallback onCompleted) {
    Stop();
    if (!canvasGroup) {
        onCompleted.Invoke();
        return;
    }
    if (immediately) {
        canvasGroup->setAlpha(to);
        onCompleted.Invoke();
        return;
    }
    // Set before the delay runs, and not taken from the current alpha: a Hide that cuts off a Show
    // jumps to 1 first.
    canvasGroup->setAlpha(from);
    fadeTweenCase = UITweenCases::DOFade(canvasGroup.get(), to, duration, delay, true)->OnComplete(onCompleted);
}

}  // namespace Veltrane
