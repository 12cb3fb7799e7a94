/*
 * Starts the colour and float tweens of a renderer's property block; both use the same class
 * template with a different value type.
 */
#include "game/core/tween/RendererTweenCases.h"

namespace Veltrane {

std::shared_ptr<TweenCase> RendererTweenCases::DOPropertyBlockColor(engine::Renderer* o, int id,
                                                                    engine::MaterialPropertyBlock& block,
                                                                    engine::Color r, float time, float delay,
                                                                    bool unscaled, UpdateMethod list) {
    // The case stores the address of the caller's block, not a copy, so a temporary or a local
    // that goes out of scope won't do.
    return StartFamilyCase<PropertyBlockColor>(time, delay, unscaled, list, o, id, block, r);
}

std::shared_ptr<TweenCase> RendererTweenCases::DOPropertyBlockFloat(engine::Renderer* o, int id,
                                                                    engine::MaterialPropertyBlock& block, float r,
                                                                    float time, float delay, bool unscaled,
                                                                    UpdateMethod list) {
    // The float target selects the GetFloat and SetFloat branch of the shared template.
    return StartFamilyCase<PropertyBlockFloat>(time, delay, unscaled, list, o, id, block, r);
}

}  // namespace Veltrane
