#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenCaseFunction.h"
#include "game/core/tween/UpdateMethod.h"

namespace Veltrane {

// One-call animations of a UI graphic's colour.
class GraphicTweenCases {
public:
    using CasePtr = std::shared_ptr<TweenCase>;

    // Alpha only; r, g and b stay free for other code.
    static CasePtr DOFade(engine::Graphic* tweenObject, float resultValue, float time, float delay = 0.0f,
                          bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
    static CasePtr DOColor(engine::Graphic* tweenObject, engine::Color resultValue, float time, float delay = 0.0f,
                           bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

    using Fade = AccessorTweenCase<engine::Graphic, float, ColorAlphaAccess<engine::Graphic>>;
    using GraphicColor = AccessorTweenCase<engine::Graphic, engine::Color, ColorAccess<engine::Graphic>>;
};

}  // namespace Veltrane
