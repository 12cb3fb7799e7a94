/*
 * Starts a fill tween on a UI image, handing the timing, image and target value to
 * StartFamilyCase.
 */
#include "game/core/tween/ImageTweenCases.h"

namespace Veltrane {

std::shared_ptr<TweenCase> ImageTweenCases::DOFillAmount(engine::Image* o, float r, float time, float delay,
                                                         bool unscaled, UpdateMethod list) {
    return StartFamilyCase<ImageFill>(time, delay, unscaled, list, o, r);
}

}  // namespace Veltrane
