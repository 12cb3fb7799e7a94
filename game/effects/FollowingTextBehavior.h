#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/core/tween/TweenCase.h"
#include "game/effects/FloatingTextBaseBehaviour.h"

namespace Veltrane {

// A text that pops up and then stays over a moving object until told to let go.
class FollowingTextBehavior : public FloatingTextBaseBehaviour {
public:
    // Set on the template.
    float scaleTime = 0.3f;
    engine::AnimationCurve scaleAnimationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    using FloatingTextBaseBehaviour::Activate;
    void Activate(engine::Transform* follow, engine::Vector3 offset);
    // Stops following; the text stays where it is.
    void Unload();

    engine::Vector3 DefaultScale() const { return defaultScale; }

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::Vector3 defaultScale{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Transform> followTransform;
    engine::Vector3 followOffset;
    std::shared_ptr<TweenCase> scaleTween;
};

}  // namespace Veltrane
