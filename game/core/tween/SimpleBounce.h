#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// A squash-and-stretch played by three scale curves over one duration. Set up
// by its owner, which calls Initialise with the transform to bounce.
class SimpleBounce {
public:
    float bounceDuration = 0.3f;
    engine::AnimationCurve bounceScaleX;
    engine::AnimationCurve bounceScaleY;
    engine::AnimationCurve bounceScaleZ;

    void Initialise(engine::Transform* transform);
    // Restarts the bounce; onComplete runs when it ends.
    void Bounce(SimpleCallback onComplete = {});
    void Clear();

    // The local scale the curves give at curve time t.
    void ApplyScale(float t);
    engine::Transform* Target() const { return transform.get(); }

private:
    engine::Ref<engine::Transform> transform;
    std::shared_ptr<TweenCase> bounceTweenCase;
};

}  // namespace Veltrane
