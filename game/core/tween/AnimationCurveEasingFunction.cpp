/*
 * Eases by reading a curve at progress scaled by its last key's time, which is stored at
 * construction.
 */
#include "game/core/tween/AnimationCurveEasingFunction.h"

#include "engine/platform/Log.h"

namespace Veltrane {

// The time is measured on the member, because the parameter has been moved from by then; this
// relies on easingCurve being declared before totalEasingTime.
AnimationCurveEasingFunction::AnimationCurveEasingFunction(engine::AnimationCurve curve)
    : easingCurve(std::move(curve)), totalEasingTime(LastKeyTime(easingCurve)) {}

float AnimationCurveEasingFunction::Interpolate(float p) const {
    if (easingCurve.length() == 0) return p;
    // With the last key at time 2, progress 0.5 reads the curve at 1.
    return easingCurve.Evaluate(p * totalEasingTime);
}

float AnimationCurveEasingFunction::LastKeyTime(const engine::AnimationCurve& curve) {
    if (curve.length() == 0) {
        engine::Log::Error("[Tween]: An easing curve needs at least one key; it eases linearly instead.");
        return 0.0f;
    }
    return curve[curve.length() - 1].time;
}

}  // namespace Veltrane
