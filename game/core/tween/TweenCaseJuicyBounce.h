#pragma once

#include "game/core/tween/TweenCase.h"

namespace Veltrane {

class JuicyBounce;

// Drives a JuicyBounce's curve time from startValue to resultValue.
class TweenCaseJuicyBounce : public TweenCase {
public:
    TweenCaseJuicyBounce(float startValue, float resultValue, JuicyBounce* bounce);
    bool Validate() override;
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

    float startValue;
    float resultValue;

private:
    JuicyBounce* bounce;
};

}  // namespace Veltrane
