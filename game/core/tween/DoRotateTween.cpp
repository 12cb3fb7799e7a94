/*
 * Lets DoTween drive a transform's Euler angles, with a new tween for each run.
 */
#include "game/core/tween/DoRotateTween.h"

#include "game/core/tween/TransformTweenCases.h"

namespace Veltrane {

engine::Vector3 DoRotateTween::TargetValue() { return Target()->eulerAngles(); }

void DoRotateTween::TargetValue(engine::Vector3 value) { Target()->setEulerAngles(value); }

void DoRotateTween::StartLoop(float loopDelay) {
    // Under Yoyo the ends were swapped beforehand, so after 0 to 90 the next run starts from 90.
    TargetValue(startValue);
    tweenCase = TransformTweenCases::DORotate(Target(), endValue, duration);
    DoTween::StartLoop(loopDelay);
}

}  // namespace Veltrane
