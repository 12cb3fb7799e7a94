#pragma once

#include <functional>
#include <utility>

#include "game/statemachine/StateTransitionType.h"

namespace Veltrane {

// A guarded way out of a state: the guard answers whether to leave and, when
// it does, writes the state to go to.
template <class State>
class StateTransition {
public:
    using EvaluateDelegate = std::function<bool(State& next)>;

    StateTransition(EvaluateDelegate evaluate, StateTransitionType transitionType)
        : transitionType(transitionType), Evaluate(std::move(evaluate)) {}

    StateTransitionType transitionType;
    EvaluateDelegate Evaluate;
};

}  // namespace Veltrane
