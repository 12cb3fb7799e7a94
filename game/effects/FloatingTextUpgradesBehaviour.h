#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TweenCase.h"
#include "game/effects/FloatingTextBaseBehaviour.h"

namespace engine {
class Sprite;
}

namespace Veltrane {

// A short message with an icon ("+1 Capacity"): its container pops up,
// fades out and rises by `offset` at once; it can ride along over a target.
class FloatingTextUpgradesBehaviour : public FloatingTextBaseBehaviour {
public:
    // Set on the template.
    engine::Ref<engine::Transform> containerTransform;
    engine::Ref<engine::CanvasGroup> containerCanvasGroup;
    engine::Ref<engine::Image> iconImage;
    engine::Vector3 offset{0.0f, 1.5f, 0.0f};
    float time = 1.0f;
    Ease::Type easing = Ease::Type::SineOut;
    float scaleTime = 0.3f;
    engine::AnimationCurve scaleAnimationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float fadeTime = 1.0f;
    Ease::Type fadeEasing = Ease::Type::SineIn;

    void Activate(const std::string& text, engine::Color color) override;
    void SetIconAndColor(engine::Sprite* icon, engine::Color color);
    // Keeps the text over the target (plus the offset) until it ends.
    void FixToTarget(engine::Transform* target, engine::Vector3 targetOffset);

    bool IsFixedToTarget() const { return fixToTarget; }

protected:
    void OnLateFrame() override;

private:
    engine::Ref<engine::Transform> targetTransform;
    engine::Vector3 targetOffset;
    bool fixToTarget = false;
    std::shared_ptr<TweenCase> scaleTween;
    std::shared_ptr<TweenCase> fadeTween;
    std::shared_ptr<TweenCase> moveTween;
};

}  // namespace Veltrane
