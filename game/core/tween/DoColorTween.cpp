/*
 * Lets DoTween drive a graphic's colour, with a new tween for each run.
 */
#include "game/core/tween/DoColorTween.h"

#include "game/core/tween/GraphicTweenCases.h"

namespace Veltrane {

engine::Color DoColorTween::TargetValue() { return Target()->color(); }

void DoColorTween::TargetValue(engine::Color value) { Target()->setColor(value); }

void DoColorTween::StartLoop(float loopDelay) {
    // Set before the tween is made, so the graphic has its start colour while the delay runs.
    TargetValue(startValue);
    tweenCase = GraphicTweenCases::DOColor(Target(), endValue, duration);
    DoTween::StartLoop(loopDelay);
}

}  // namespace Veltrane
