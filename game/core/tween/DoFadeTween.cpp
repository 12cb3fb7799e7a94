/*
 * Lets DoTween drive a canvas group's alpha, with a new tween for each run.
 */
#include "game/core/tween/DoFadeTween.h"

#include "game/core/tween/UITweenCases.h"

namespace Veltrane {

float DoFadeTween::TargetValue() { return Target()->alpha(); }

void DoFadeTween::TargetValue(float value) { Target()->setAlpha(value); }

void DoFadeTween::StartLoop(float loopDelay) {
    // Under Repeat, a fade from 0 to 1 jumps back to 0 here before running again.
    TargetValue(startValue);
    tweenCase = UITweenCases::DOFade(Target(), endValue, duration);
    DoTween::StartLoop(loopDelay);
}

}  // namespace Veltrane
