#pragma once

#include <memory>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/effects/FloatingTextBaseBehaviour.h"

namespace Veltrane {

// The plain floating text ("Floating"): it pops up from nothing to its size,
// rises by `offset` and switches itself off (back to its pool) at the top.
class FloatingTextBehaviour : public FloatingTextBaseBehaviour {
public:
    // Set on the template.
    engine::Vector3 offset{0.0f, 1.0f, 0.0f};
    float time = 1.0f;
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0.2f;
    engine::AnimationCurve scaleAnimationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // Called once when the rise ends, just before the text switches off.
    SimpleCallback OnAnimationCompleted;

    void Activate(const std::string& text, engine::Color color) override;
    // A callback at a fraction of the rise; ignored while no rise runs.
    void AddOnTimeReached(float normalisedTime, SimpleCallback callback);
    void SetText(const std::string& text);
    // Stops both animations where they are.
    void Reset();

    engine::Vector3 DefaultScale() const { return defaultScale; }
    bool IsRising() const;

protected:
    void OnWake() override;

private:
    void OnRiseCompleted();

    engine::Vector3 defaultScale{1.0f, 1.0f, 1.0f};
    std::shared_ptr<TweenCase> scaleTween;
    std::shared_ptr<TweenCase> moveTween;
};

}  // namespace Veltrane
