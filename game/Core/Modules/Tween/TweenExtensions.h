#pragma once

#include <memory>
#include <span>

#include "game/Core/Modules/Tween/TweenCase.h"
#include "game/Core/Modules/Tween/TweenCaseCollection.h"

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
};

}  // namespace Veltrane
