/*
 * Each helper checks for null and for the case's state before acting, and the single-item forms
 * report whether they acted. The span forms apply the single form to each entry, so null entries
 * are skipped.
 */
#include "game/Core/Modules/Tween/TweenExtensions.h"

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

bool TweenExtensions::KillActive(const std::shared_ptr<TweenCaseCollection>& collection) {
    // Collections are tested by completion, not by an active flag as single cases are.
    if (collection == nullptr || collection->IsComplete()) return false;
    collection->Kill();
    return true;
}

bool TweenExtensions::CompleteActive(const std::shared_ptr<TweenCase>& tweenCase) {
    if (tweenCase == nullptr || tweenCase->IsCompleted()) return false;
    tweenCase->Complete();
    return true;
}

void TweenExtensions::CompleteActive(std::span<const std::shared_ptr<TweenCase>> tweenCases) {
    for (const std::shared_ptr<TweenCase>& c : tweenCases) {
        // Stricter than the single form, which also completes a case that is inactive but not yet
        // completed.
        if (ExistsAndActive(c)) CompleteActive(c);
    }
}

}  // namespace Veltrane
