/*
 * Wraps kill and complete calls so that callers may pass empty or finished cases, and turns
 * scroll-view snaps into tweens of the content's anchored position. The list forms apply the
 * single-case forms to each element, and both target snaps compute a position and hand it to
 * SnapToTarget.
 */
#include "game/core/tween/TweenExtensions.h"

#include "engine/platform/Log.h"
#include "game/core/tween/RectTransformTweenCases.h"
#include "game/core/utils/CoreExtensions.h"

namespace Veltrane {

bool TweenExtensions::ExistsAndActive(const std::shared_ptr<TweenCase>& tweenCase) {
    return tweenCase != nullptr && tweenCase->IsActive;
}

bool TweenExtensions::KillActive(const std::shared_ptr<TweenCase>& tweenCase) {
    if (!ExistsAndActive(tweenCase)) return false;
    tweenCase->Kill();
    return true;
}

void TweenExtensions::KillActive(std::span<const std::shared_ptr<TweenCase>> tweenCases) {
    for (const std::shared_ptr<TweenCase>& c : tweenCases) KillActive(c);
}

// An empty collection counts as complete, so it gives false and nothing is killed.
bool TweenExtensions::KillActive(const std::shared_ptr<TweenCaseCollection>& collection) {
    if (collection == nullptr || collection->IsComplete()) return false;
    collection->Kill();
    return true;
}

// Tests completion rather than IsActive, so an inactive case that has not completed is still
// completed here.
bool TweenExtensions::CompleteActive(const std::shared_ptr<TweenCase>& tweenCase) {
    if (tweenCase == nullptr || tweenCase->IsCompleted()) return false;
    tweenCase->Complete();
    return true;
}

void TweenExtensions::CompleteActive(std::span<const std::shared_ptr<TweenCase>> tweenCases) {
    for (const std::shared_ptr<TweenCase>& c : tweenCases) {
        // Stricter than the single form: a case that is not active is skipped even when it has not
        // completed.
        if (ExistsAndActive(c)) CompleteActive(c);
    }
}

std::shared_ptr<TweenCase> TweenExtensions::SnapToTarget(engine::ScrollRect* scrollView, engine::Vector3 target,
                                                         float duration, float offsetX, float offsetY) {
    // Callers that chain calls on the result must allow for this null.
    if (scrollView->content() == nullptr) {
        engine::Log::Warning("[Tween]: the scroll view has no content to snap.");
        return nullptr;
    }
    return RectTransformTweenCases::DOAnchoredPosition(
        scrollView->content(), CoreExtensions::SnapPosition(scrollView, target, offsetX, offsetY), duration);
}

std::shared_ptr<TweenCase> TweenExtensions::DoSnapTargetTop(engine::ScrollRect* scrollView,
                                                            engine::RectTransform* target, float duration,
                                                            float offsetX, float offsetY) {
    return SnapToTarget(scrollView, target->transform()->position(), duration, offsetX, offsetY);
}

std::shared_ptr<TweenCase> TweenExtensions::DoSnapTargetBottom(engine::ScrollRect* scrollView,
                                                               engine::RectTransform* target, float duration,
                                                               float offsetX, float offsetY) {
    // With a viewport 600 high and a size delta of 80, the position is raised by 600 / 2 + 80 =
    // 380.
    const float rise = scrollView->viewport()->rect().height / 2.0f + target->sizeDelta().y;
    return SnapToTarget(scrollView, target->transform()->position() + engine::Vector3(0.0f, rise, 0.0f), duration,
                        offsetX, offsetY);
}

}  // namespace Veltrane
