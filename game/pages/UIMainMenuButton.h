#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/RectTransform.h"

namespace Veltrane {

class TweenCase;

// A main-menu button that slides in from beside the screen and out again.
struct UIMainMenuButton {
    engine::Ref<engine::RectTransform> rect;
    engine::AnimationCurve showStoreAdButtonsCurve;
    engine::AnimationCurve hideStoreAdButtonsCurve;
    float showHideDuration = 0.3f;
    float savedRectPosX = 0.0f;
    float rectXPosBehindOfTheScreen = -1500.0f;
    std::shared_ptr<TweenCase> showHideCase;

    // Remembers where the button stands on screen.
    void Init();
    void Show();
    void Hide();
};

}  // namespace Veltrane
