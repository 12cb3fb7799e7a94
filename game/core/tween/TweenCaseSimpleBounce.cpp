/*
 * Turns the eased state into a value between start and result and passes it to the bounce, whose
 * target must still exist.
 */
#include "game/core/tween/TweenCaseSimpleBounce.h"

#include "game/core/tween/SimpleBounce.h"

namespace Veltrane {

TweenCaseSimpleBounce::TweenCaseSimpleBounce(float start, float result, SimpleBounce* owner)
    : startValue(start), resultValue(result), bounce(owner) {
    // Without a target parentObject is not set here, and Validate fails.
    if (owner->Target() != nullptr) parentObject = owner->Target()->gameObject();
}

bool TweenCaseSimpleBounce::Validate() { return parentObject && bounce->Target() != nullptr; }

void TweenCaseSimpleBounce::Invoke(float) {
    bounce->ApplyScale(startValue + (resultValue - startValue) * Interpolate(state));
}

void TweenCaseSimpleBounce::DefaultComplete() { bounce->ApplyScale(resultValue); }

}  // namespace Veltrane
