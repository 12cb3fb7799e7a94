/*
 * Starts volume tweens through StartFamilyCase, which takes the timing first and the case's
 * constructor arguments last.
 */
#include "game/core/tween/AudioTweenCases.h"

namespace Veltrane {

std::shared_ptr<TweenCase> AudioTweenCases::DOVolume(engine::AudioSource* o, float r, float time, float delay,
                                                     bool unscaled, UpdateMethod list) {
    return StartFamilyCase<Volume>(time, delay, unscaled, list, o, r);
}

}  // namespace Veltrane
