/*
 * Blends the start and end values by the eased state on each pass and feeds the result to the
 * bounce, for as long as the bounced object exists.
 */
#include "game/core/tween/TweenCaseJuicyBounce.h"

#include "game/core/tween/JuicyBounce.h"

namespace Veltrane {

TweenCaseJuicyBounce::TweenCaseJuicyBounce(float start, float result, JuicyBounce* owner)
    : startValue(start), resultValue(result), bounce(owner) {
    if (owner->Target() != nullptr) parentObject = owner->Target()->gameObject();
}

bool TweenCaseJuicyBounce::Validate() { return parentObject && bounce->Target() != nullptr; }

void TweenCaseJuicyBounce::Invoke(float) {
    bounce->ApplyBounce(startValue + (resultValue - startValue) * Interpolate(state));
}

// The end value is applied before the owner hears that its bounce has ended.
void TweenCaseJuicyBounce::DefaultComplete() {
    bounce->ApplyBounce(resultValue);
    bounce->OnBounceEnded();
}

}  // namespace Veltrane
