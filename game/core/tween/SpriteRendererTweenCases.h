/*
 * Declares the tint tweens of a world sprite, built from the shared colour accessors, so no case
 * class is written here.
 */
#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenCaseFunction.h"
#include "game/core/tween/UpdateMethod.h"

namespace Veltrane {

// One-call animations of a world sprite's tint.
class SpriteRendererTweenCases {
public:
    using CasePtr = std::shared_ptr<TweenCase>;

    // The target colour includes its own alpha; use DOFade when the alpha alone should change.
    static CasePtr DOColor(engine::SpriteRenderer* tweenObject, engine::Color resultValue, float time,
                           float delay = 0.0f, bool unscaledTime = false,
                           UpdateMethod tweenType = UpdateMethod::Update);
    // Here resultValue is the alpha to reach, not an amount to add or take away.
    static CasePtr DOFade(engine::SpriteRenderer* tweenObject, float resultValue, float time, float delay = 0.0f,
                          bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

    using ColorChange = AccessorTweenCase<engine::SpriteRenderer, engine::Color, ColorAccess<engine::SpriteRenderer>>;
    using Fade = AccessorTweenCase<engine::SpriteRenderer, float, ColorAlphaAccess<engine::SpriteRenderer>>;
};

}  // namespace Veltrane
