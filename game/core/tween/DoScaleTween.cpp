/*
 * Lets DoTween drive a transform's local scale, with a new tween for each run.
 */
#include "game/core/tween/DoScaleTween.h"

#include "game/core/tween/TransformTweenCases.h"

namespace Veltrane {

engine::Vector3 DoScaleTween::TargetValue() { return Target()->localScale(); }

void DoScaleTween::TargetValue(engine::Vector3 value) { Target()->setLocalScale(value); }

void DoScaleTween::StartLoop(float loopDelay) {
    // Under Increment, a run from 1 to 1.5 is followed by one that starts at 1.5 and ends at 2.
    TargetValue(startValue);
    tweenCase = TransformTweenCases::DOScale(Target(), endValue, duration);
    DoTween::StartLoop(loopDelay);
}

}  // namespace Veltrane
