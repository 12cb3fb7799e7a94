#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TweenCase.h"
#include "game/effects/FloatingTextBaseBehaviour.h"

namespace Veltrane {

// A hit mark: it appears a little larger and tilted to one side at random,
// then straightens and settles to its size, and switches itself off a moment
// after.
class FloatingTextHitBehaviour : public FloatingTextBaseBehaviour {
public:
    static constexpr float kPitch = 70.0f;
    static constexpr float kRoll = 18.0f;

    // Set on the template.
    float delay = 0.1f;
    float disableDelay = 0.3f;
    float startScale = 1.4f;
    float time = 0.3f;
    Ease::Type easing = Ease::Type::SineOut;
    float scaleTime = 0.3f;
    Ease::Type scaleEasing = Ease::Type::SineOut;

    void Activate(const std::string& text, engine::Color color) override;

    engine::Vector3 DefaultScale() const { return defaultScale; }

protected:
    void OnWake() override;

private:
    void Straighten();
    void KillTweens();

    engine::Vector3 defaultScale{1.0f, 1.0f, 1.0f};
    std::shared_ptr<TweenCase> delayTween;
    std::shared_ptr<TweenCase> rotateTween;
    std::shared_ptr<TweenCase> scaleTween;
    std::shared_ptr<TweenCase> disableTween;
};

}  // namespace Veltrane
