/*
 * Declares the fill tween of a UI image, built by giving a generic accessor case a small get and
 * set pair.
 */
#pragma once

#include <memory>

#include "engine/ui/Image.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenCaseFunction.h"
#include "game/core/tween/UpdateMethod.h"

namespace Veltrane {

// One-call animation of an image's fill amount.
class ImageTweenCases {
public:
    // The target value is handed on as given, without clamping.
    static std::shared_ptr<TweenCase> DOFillAmount(engine::Image* tweenObject, float resultValue, float time,
                                                   float delay = 0.0f, bool unscaledTime = false,
                                                   UpdateMethod tweenType = UpdateMethod::Update);

    // The functions are static because the case takes this type as a template argument.
    struct FillAccess {
        static float Get(const engine::Image& i) { return i.fillAmount(); }
        static void Set(engine::Image& i, float v) { i.setFillAmount(v); }
    };
    using ImageFill = AccessorTweenCase<engine::Image, float, FillAccess>;
};

}  // namespace Veltrane
