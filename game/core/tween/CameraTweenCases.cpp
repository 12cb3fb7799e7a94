/*
 * Starts the lens tweens; the two calls differ in the case type they name, which decides the
 * camera property that is animated.
 */
#include "game/core/tween/CameraTweenCases.h"

namespace Veltrane {

// This drives orthographicSize and leaves fieldOfView alone.
std::shared_ptr<TweenCase> CameraTweenCases::DOSize(engine::Camera* o, float r, float time, float delay, bool unscaled,
                                                    UpdateMethod list) {
    return StartFamilyCase<CameraSize>(time, delay, unscaled, list, o, r);
}

std::shared_ptr<TweenCase> CameraTweenCases::DOFieldOfView(engine::Camera* o, float r, float time, float delay,
                                                           bool unscaled, UpdateMethod list) {
    return StartFamilyCase<CameraFOV>(time, delay, unscaled, list, o, r);
}

}  // namespace Veltrane
