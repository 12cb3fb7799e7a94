#pragma once

namespace Veltrane {

// When a transition's guard is asked: every frame, or only once the current
// state says it has finished.
enum class StateTransitionType : int {
    Independent = 0,
    OnFinish = 1,
};

}  // namespace Veltrane
