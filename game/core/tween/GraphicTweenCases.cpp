/*
 * Starts alpha and colour tweens on a UI graphic; StartFamilyCase takes the timing and update list
 * first, then the graphic and target value for the case's constructor.
 */
#include "game/core/tween/GraphicTweenCases.h"

namespace Veltrane {

std::shared_ptr<TweenCase> GraphicTweenCases::DOFade(engine::Graphic* o, float r, float time, float delay,
                                                     bool unscaled, UpdateMethod list) {
    return StartFamilyCase<Fade>(time, delay, unscaled, list, o, r);
}

std::shared_ptr<TweenCase> GraphicTweenCases::DOColor(engine::Graphic* o, engine::Color r, float time, float delay,
                                                      bool unscaled, UpdateMethod list) {
    return StartFamilyCase<GraphicColor>(time, delay, unscaled, list, o, r);
}

}  // namespace Veltrane
