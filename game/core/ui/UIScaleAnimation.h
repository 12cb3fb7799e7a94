#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// Pops a pop-up in (0 -> overshoot -> 1) and out (overshoot -> 0), in
// unscaled time.
class UIScaleAnimation {
public:
    // Share of the duration spent on the larger of the two phases.
    static constexpr float kMainPhase = 0.64f;
    static constexpr float kShortPhase = 0.36f;

    explicit UIScaleAnimation(engine::RectTransform* rectTransform) : rectTransform(rectTransform) {}

    engine::RectTransform* RectTransform() const { return rectTransform.get(); }

    void Show(float scaleMultiplier = 1.1f, float duration = 0.3f, float delay = 0.0f, bool immediately = false,
              SimpleCallback onCompleted = {});
    void Hide(float scaleMultiplier = 1.1f, float duration = 0.3f, float delay = 0.0f, bool immediately = false,
              SimpleCallback onCompleted = {});
    void Stop();

private:
    engine::Ref<engine::RectTransform> rectTransform;
    std::shared_ptr<TweenCase> scaleTweenCase;
};

}  // namespace Veltrane
