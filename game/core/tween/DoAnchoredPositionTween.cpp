/*
 * Lets DoTween drive a rectangle's anchored position, creating a new tween for each run.
 */
#include "game/core/tween/DoAnchoredPositionTween.h"

#include "game/core/tween/RectTransformTweenCases.h"

namespace Veltrane {

engine::Vector3 DoAnchoredPositionTween::TargetValue() { return Target()->anchoredPosition3D(); }

void DoAnchoredPositionTween::TargetValue(engine::Vector3 value) { Target()->setAnchoredPosition3D(value); }

void DoAnchoredPositionTween::StartLoop(float loopDelay) {
    TargetValue(startValue);
    tweenCase = RectTransformTweenCases::DOAnchoredPosition(Target(), endValue, duration);
    // Comes last because the base sets the delay, easing and loop callback on tweenCase, which
    // must already be this run's tween.
    DoTween::StartLoop(loopDelay);
}

}  // namespace Veltrane
