#pragma once

#include <string>

#include "game/core/tween/AnimationCurveEasingFunction.h"

namespace Veltrane {

// A named easing curve set in the tween start-up module's data and found
// again by its name (or the name's hash) through Ease.
class CustomEasingFunction : public AnimationCurveEasingFunction {
public:
    CustomEasingFunction() = default;
    CustomEasingFunction(std::string name, engine::AnimationCurve easingCurve);

    // Recomputes the stretch from the curve's last key (the data may have
    // changed the curve since it was made).
    void Initialise();
    const std::string& Name() const { return name; }

    std::string name;
};

}  // namespace Veltrane
