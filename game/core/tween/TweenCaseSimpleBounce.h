#pragma once

#include "game/core/tween/TweenCase.h"

namespace Veltrane {

class SimpleBounce;

// Drives a SimpleBounce's curve time from startValue to resultValue; ends
// silently when the bounced transform is gone.
class TweenCaseSimpleBounce : public TweenCase {
public:
    TweenCaseSimpleBounce(float startValue, float resultValue, SimpleBounce* bounce);
    bool Validate() override;
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

    float startValue;
    float resultValue;

private:
    SimpleBounce* bounce;
};

}  // namespace Veltrane
