/*
 * Declares a helper that fades one canvas group and keeps the tween it started, so that Stop or
 * the next call can end it. It is a plain object, not a component, so its user creates it with the
 * group it should fade.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// Fades a pop-up's canvas group in and out, in unscaled time.
class UIFadeAnimation {
public:
    explicit UIFadeAnimation(engine::CanvasGroup* canvasGroup) : canvasGroup(canvasGroup) {}

    void Show(float duration = 0.3f, float delay = 0.0f, bool immediately = false, SimpleCallback onCompleted = {});
    void Hide(float duration = 0.3f, float delay = 0.0f, bool immediately = false, SimpleCallback onCompleted = {});
    void Stop();

    engine::CanvasGroup* CanvasGroup() const { return canvasGroup.get(); }

private:
    void FadeTo(float from, float to, float duration, float delay, bool immediately, SimpleCallback onCompleted);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    // Stays set after the fade ends, until the next Stop.
    std::shared_ptr<TweenCase> fadeTweenCase;
};

}  // namespace Veltrane
