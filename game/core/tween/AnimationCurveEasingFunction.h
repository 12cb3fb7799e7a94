#pragma once

#include "engine/math/AnimationCurve.h"
#include "game/core/tween/Ease.h"

namespace Veltrane {

// Easing by an animation curve, stretched so that its last key lands on
// progress 1: progress p reads the curve at p × the last key's time.
class AnimationCurveEasingFunction : public Ease::IEasingFunction {
public:
    AnimationCurveEasingFunction() = default;
    explicit AnimationCurveEasingFunction(engine::AnimationCurve easingCurve);

    // A curve without keys has no shape: it is logged and passes p through.
    float Interpolate(float p) const override;

    engine::AnimationCurve easingCurve;
    float totalEasingTime = 0.0f;

protected:
    // The time of the curve's last key (0 without keys, which is logged).
    static float LastKeyTime(const engine::AnimationCurve& curve);
};

}  // namespace Veltrane
