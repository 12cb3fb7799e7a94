#pragma once

#include "game/core/tween/Ease.h"
#include "game/core/utils/DuoFloat.h"
#include "game/drops/FlyingResourceAnimation.h"

namespace Veltrane {

// A flight along a curve: it grows on the way out and shrinks as it arrives.
class FlyingResourceBezierAnimation : public FlyingResourceAnimation {
public:
    using FlyingResourceAnimation::FlyingResourceAnimation;

    float moveDuration = 0.7f;
    Ease::Type moveEasing = Ease::Type::SineIn;
    DuoFloat moveUpOffset{1.0f, 1.0f};
    DuoFloat moveRightOffset{0.0f, 0.0f};
    float scaleInDuration = 0.2f;
    Ease::Type scaleInEasing = Ease::Type::SineOut;
    float scaleOutDuration = 0.1f;
    Ease::Type scaleOutEasing = Ease::Type::QuadIn;

    std::shared_ptr<TweenCaseCollection> StartAnimation(FlyingResourceBehavior& flyingResource,
                                                        engine::Transform* destination,
                                                        SimpleCallback onAnimationCompleted) override;
};

}  // namespace Veltrane
