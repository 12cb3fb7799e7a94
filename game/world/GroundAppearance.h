#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/core/tween/TweenCase.h"

namespace Veltrane {

// How passages and world-change zones come and go with the ground tile they
// stand on: they grow from nothing to their own scale when the tile opens
// during play and shrink away when it is hidden; at load they are simply
// there or not.
class GroundAppearance {
public:
    static constexpr float kScaleDuration = 0.3f;

    GroundAppearance() = delete;

    // `scaleCase` is the caller's running scale tween, replaced here.
    static void Open(engine::Component& owner, engine::Vector3 defaultScale, bool immediately,
                     std::shared_ptr<TweenCase>& scaleCase);
    static void Hide(engine::Component& owner, bool immediately, std::shared_ptr<TweenCase>& scaleCase);
};

}  // namespace Veltrane
