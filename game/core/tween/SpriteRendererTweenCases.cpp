/*
 * Starts the tint and fade tweens of a world sprite; the two differ in the case type and in the
 * value they blend.
 */
#include "game/core/tween/SpriteRendererTweenCases.h"

namespace Veltrane {

std::shared_ptr<TweenCase> SpriteRendererTweenCases::DOColor(engine::SpriteRenderer* o, engine::Color r, float time,
                                                             float delay, bool unscaled, UpdateMethod list) {
    return StartFamilyCase<ColorChange>(time, delay, unscaled, list, o, r);
}

std::shared_ptr<TweenCase> SpriteRendererTweenCases::DOFade(engine::SpriteRenderer* o, float r, float time, float delay,
                                                            bool unscaled, UpdateMethod list) {
    // The target is a single float, so the caller needs no colour to fade a sprite.
    return StartFamilyCase<Fade>(time, delay, unscaled, list, o, r);
}

}  // namespace Veltrane
