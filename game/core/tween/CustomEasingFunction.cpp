/*
 * Gives a curve easing a name and lets its stored end time be refreshed after the curve is
 * replaced.
 */
#include "game/core/tween/CustomEasingFunction.h"

namespace Veltrane {

CustomEasingFunction::CustomEasingFunction(std::string name_, engine::AnimationCurve curve)
    : AnimationCurveEasingFunction(std::move(curve)), name(std::move(name_)) {}

// If the last key moves from 1 to 2 without this call, progress 1 still reads the curve at 1.
void CustomEasingFunction::Initialise() { totalEasingTime = LastKeyTime(easingCurve); }

}  // namespace Veltrane
