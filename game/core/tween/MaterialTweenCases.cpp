/*
 * Starts colour and float tweens on a material property; the id travels between the material and
 * the target value, matching the constructor of MaterialProperty, which reads the start value as
 * the case is created.
 */
#include "game/core/tween/MaterialTweenCases.h"

namespace Veltrane {

std::shared_ptr<TweenCase> MaterialTweenCases::DOColor(engine::Material* o, int colorID, engine::Color r, float time,
                                                       float delay, bool unscaled, UpdateMethod list) {
    return StartFamilyCase<MaterialColor>(time, delay, unscaled, list, o, colorID, r);
}

std::shared_ptr<TweenCase> MaterialTweenCases::DoFloat(engine::Material* o, int floatId, float r, float time,
                                                       float delay, bool unscaled, UpdateMethod list) {
    return StartFamilyCase<MaterialFloat>(time, delay, unscaled, list, o, floatId, r);
}

}  // namespace Veltrane
