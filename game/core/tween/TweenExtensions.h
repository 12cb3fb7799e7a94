#pragma once

#include <memory>
#include <span>

#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenCaseCollection.h"

namespace Veltrane {

// Null-tolerant shortcuts for callers that keep cases which may be empty or
// already over.
class TweenExtensions {
public:
    static bool ExistsAndActive(const std::shared_ptr<TweenCase>& tweenCase);
    // Kills an existing active case; false when there was nothing to kill.
    static bool KillActive(const std::shared_ptr<TweenCase>& tweenCase);
    static void KillActive(std::span<const std::shared_ptr<TweenCase>> tweenCases);
    // Kills an existing collection that is not complete yet.
    static bool KillActive(const std::shared_ptr<TweenCaseCollection>& collection);
    // Completes an existing case that has not completed yet.
    static bool CompleteActive(const std::shared_ptr<TweenCase>& tweenCase);
    static void CompleteActive(std::span<const std::shared_ptr<TweenCase>> tweenCases);

    // Scroll-view snaps that tween the content's anchored position (no
    // delay, scaled time, frame list) to where CoreExtensions' immediate
    // snaps would put it. A scroll view without content is logged and
    // starts nothing.
    static std::shared_ptr<TweenCase> SnapToTarget(engine::ScrollRect* scrollView, engine::Vector3 target,
                                                   float duration, float offsetX = 0.0f, float offsetY = 0.0f);
    static std::shared_ptr<TweenCase> DoSnapTargetTop(engine::ScrollRect* scrollView, engine::RectTransform* target,
                                                      float duration, float offsetX = 0.0f, float offsetY = 0.0f);
    // The target's position raised by half the viewport's height plus the
    // target's size-delta height.
    static std::shared_ptr<TweenCase> DoSnapTargetBottom(engine::ScrollRect* scrollView, engine::RectTransform* target,
                                                         float duration, float offsetX = 0.0f, float offsetY = 0.0f);
};

}  // namespace Veltrane
