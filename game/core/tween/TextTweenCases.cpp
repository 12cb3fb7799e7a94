/*
 * Starts the font size tween of interface text; the template calls are defined in the header.
 */
#include "game/core/tween/TextTweenCases.h"

namespace Veltrane {

std::shared_ptr<TweenCase> TextTweenCases::DOFontSize(engine::Text* o, int r, float time, float delay, bool unscaled,
                                                      UpdateMethod list) {
    return StartFamilyCase<TextFontSize>(time, delay, unscaled, list, o, r);
}

}  // namespace Veltrane
