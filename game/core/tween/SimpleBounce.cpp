/*
 * Plays a scale bounce by running a tween from 0 to 1 that is handed this object, whose ApplyScale
 * turns a curve time into a local scale.
 */
#include "game/core/tween/SimpleBounce.h"

#include "game/core/tween/TweenCaseSimpleBounce.h"
#include "game/core/tween/TweenExtensions.h"

namespace Veltrane {

void SimpleBounce::Initialise(engine::Transform* target) { transform = target; }

void SimpleBounce::Bounce(SimpleCallback onComplete) {
    // The previous case is stopped first, so two bounces never compete for the same scale.
    TweenExtensions::KillActive(bounceTweenCase);
    bounceTweenCase = std::make_shared<TweenCaseSimpleBounce>(0.0f, 1.0f, this);
    bounceTweenCase->SetDuration(bounceDuration);
    // Linear easing leaves the timing to the three curves.
    bounceTweenCase->SetEasing(Ease::Type::Linear);
    bounceTweenCase->OnComplete(onComplete);
    bounceTweenCase->StartTween();
}

void SimpleBounce::Clear() { TweenExtensions::KillActive(bounceTweenCase); }

void SimpleBounce::ApplyScale(float t) {
    if (!transform) return;
    // The curves give the absolute scale, not a factor on the current one, so they should end at
    // the wanted resting scale.
    transform->setLocalScale(
        engine::Vector3(bounceScaleX.Evaluate(t), bounceScaleY.Evaluate(t), bounceScaleZ.Evaluate(t)));
}

}  // namespace Veltrane
