/*
 * Builds the curved flight from three cases: a curved move, a growth to full size and a delayed
 * shrink whose end is the arrival.
 */
#include "game/drops/FlyingResourceBezierAnimation.h"

#include "game/core/tween/TransformTweenCases.h"
#include "game/drops/FlyingResourceBehavior.h"

namespace Veltrane {

std::shared_ptr<TweenCaseCollection> FlyingResourceBezierAnimation::StartAnimation(
    FlyingResourceBehavior& flyingResource, engine::Transform* destination, SimpleCallback onAnimationCompleted) {
    auto collection = std::make_shared<TweenCaseCollection>();
    // The destination's position is read once, so the icon flies to where it stood at the start.
    collection->AddTween(TransformTweenCases::DOBezierMove(&flyingResource, destination->position(),
                                                           moveUpOffset.Random(), moveRightOffset.Random(), 0.0f,
                                                           moveDuration)
                             ->SetEasing(moveEasing));
    collection->AddTween(
        TransformTweenCases::DOScale(&flyingResource, 1.0f, scaleInDuration)->SetEasing(scaleInEasing));
    // With the defaults the delay is 0.7 - 0.1 = 0.6, so shrink and move end together.
    auto scaleOut =
        TransformTweenCases::DOScale(&flyingResource, 0.0f, scaleOutDuration, moveDuration - scaleOutDuration)
            ->SetEasing(scaleOutEasing);
    if (onAnimationCompleted) scaleOut->OnComplete(onAnimationCompleted);
    collection->AddTween(scaleOut);
    return collection;
}

}  // namespace Veltrane
