#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "game/core/tween/TweenCase.h"

namespace Veltrane {

// A bounce that deepens when it is hit again while running: each restart
// raises the curves to a higher power (up to maxBounceDepth) and picks up
// from the point of the Y curve that matches the scale reached so far.
class JuicyBounce {
public:
    float bounceDuration = 0.3f;
    float maxBounceDepth = 2.0f;
    engine::AnimationCurve bounceScaleX;
    engine::AnimationCurve bounceScaleY;
    engine::AnimationCurve bounceScaleZ;

    // Curve time reached, and the exponent (1 at rest).
    float bounceValue = 0.0f;
    float bounceDepth = 1.0f;

    void Initialise(engine::Transform* transform);
    void Bounce();
    void Clear();

    // The first curve time whose Y value is within 0.01 of the value at
    // bounceValue, searched ever finer while none is found.
    float GetStartBounceTime(float depth) const;

    // Sets the scale for curve time t and records it.
    void ApplyBounce(float t);
    // The bounce has ended: back to rest.
    void OnBounceEnded();
    engine::Transform* Target() const { return transform.get(); }

private:
    engine::Ref<engine::Transform> transform;
    std::shared_ptr<TweenCase> bounceTweenCase;
};

}  // namespace Veltrane
