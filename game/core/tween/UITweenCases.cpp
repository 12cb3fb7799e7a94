/*
 * Builds and starts the fade and preferred-height cases through StartFamilyCase, which takes the
 * timing arguments first and the constructor arguments, object and result, last.
 */
#include "game/core/tween/UITweenCases.h"

namespace Veltrane {

std::shared_ptr<TweenCase> UITweenCases::DOFade(engine::CanvasGroup* o, float r, float time, float delay, bool unscaled,
                                                UpdateMethod list) {
    return StartFamilyCase<CanvasGroupFade>(time, delay, unscaled, list, o, r);
}

std::shared_ptr<TweenCase> UITweenCases::DOPreferredHeight(engine::LayoutElement* o, float r, float time, float delay,
                                                           bool unscaled, UpdateMethod list) {
    return StartFamilyCase<LayoutElementPrefferedHeight>(time, delay, unscaled, list, o, r);
}

}  // namespace Veltrane
