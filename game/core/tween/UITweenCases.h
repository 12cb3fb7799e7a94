/*
 * Offers one-call tweens for a canvas group's alpha and a layout element's preferred height. Each
 * pairs a small accessor with AccessorTweenCase, which reads the start value once and writes the
 * blended value on each pass.
 */
#pragma once

#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenCaseFunction.h"
#include "game/core/tween/UpdateMethod.h"

namespace Veltrane {

// One-call animations of canvas groups and layout elements.
class UITweenCases {
public:
    using CasePtr = std::shared_ptr<TweenCase>;

    // The object must not be null, as its alpha is read during the call. That start value also
    // holds through a delay, so alpha changes made meanwhile are overwritten.
    static CasePtr DOFade(engine::CanvasGroup* tweenObject, float resultValue, float time, float delay = 0.0f,
                          bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
    static CasePtr DOPreferredHeight(engine::LayoutElement* tweenObject, float resultValue, float time,
                                     float delay = 0.0f, bool unscaledTime = false,
                                     UpdateMethod tweenType = UpdateMethod::Update);

    struct GroupAlphaAccess {
        static float Get(const engine::CanvasGroup& g) { return g.alpha(); }
        static void Set(engine::CanvasGroup& g, float v) { g.setAlpha(v); }
    };
    // Get and Set must address the same field, or the blend would start from an unrelated value.
    struct PreferredHeightAccess {
        static float Get(const engine::LayoutElement& e) { return e.preferredHeight; }
        static void Set(engine::LayoutElement& e, float v) { e.preferredHeight = v; }
    };

    using CanvasGroupFade = AccessorTweenCase<engine::CanvasGroup, float, GroupAlphaAccess>;
    using LayoutElementPrefferedHeight = AccessorTweenCase<engine::LayoutElement, float, PreferredHeightAccess>;
};

}  // namespace Veltrane
