/*
 * Scales a pop-up in and out with a two-phase push tween, stopping the previous one first. Show
 * always starts from zero, while Hide starts from the scale it finds. A missing rectangle or an
 * immediate call runs the callback at once.
 */
#include "game/core/ui/UIScaleAnimation.h"

#include "engine/core/Transform.h"
#include "game/core/tween/TransformTweenCases.h"

namespace Veltrane {

void UIScaleAnimation::Stop() {
    if (scaleTweenCase) scaleTweenCase->Kill();
    scaleTweenCase.reset();
}

void UIScaleAnimation::Show(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    Stop();
    if (!rectTransform) {
        onCompleted.Invoke();
        return;
    }
    engine::Transform* t = rectTransform->transform();
    if (immediately) {
        t->setLocalScale(engine::Vector3::one());
        onCompleted.Invoke();
        return;
    }
    t->setLocalScale(engine::Vector3::zero());
    // With the defaults, a duration of 0.3 splits into 0.192 for growing to 1.1 and 0.108 for
    // settling at 1.
    scaleTweenCase =
        TransformTweenCases::DOPushScale(t, scaleMultiplier, 1.0f, kMainPhase * duration, kShortPhase * duration,
                                         Ease::Type::CubicOut, Ease::Type::CubicIn, delay, true)
            ->OnComplete(onCompleted);
}

void UIScaleAnimation::Hide(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    Stop();
    if (!rectTransform) {
        onCompleted.Invoke();
        return;
    }
    engine::Transform* t = rectTransform->transform();
    if (immediately) {
        t->setLocalScale(engine::Vector3::zero());
        onCompleted.Invoke();
        return;
    }
    // The overshoot is relative to the present scale, so a Hide that cuts off a Show at 0.5 swells
    // to 0.55 and then shrinks. The short phase comes first here, as the shrinking is the longer
    // way.
    const engine::Vector3 current = t->localScale();
    scaleTweenCase =
        TransformTweenCases::DOPushScale(t, current * scaleMultiplier, engine::Vector3::zero(), kShortPhase * duration,
                                         kMainPhase * duration, Ease::Type::CubicOut, Ease::Type::CubicIn, delay, true)
            ->OnComplete(onCompleted);
}

}  // namespace Veltrane
