/*
 * Builds a controller step by step; apart from AddLayer, which returns an index, the methods
 * return the controller so calls can be chained. Order matters: a layer must exist before its
 * states, a state before transitions leaving it, and a float parameter before it is used for a
 * speed. A refused call logs an error and changes nothing. Transition destinations and condition
 * parameters are not checked here, so states may refer to ones added later.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

AnimatorController& AnimatorController::AddParameter(std::string name, ParameterType type) {
    parameters.push_back(Parameter{std::move(name), type});
    return *this;
}

AnimatorController& AnimatorController::AddFloatParameter(std::string name, float defaultValue) {
    parameters.push_back(Parameter{std::move(name), ParameterType::Float, defaultValue});
    return *this;
}

int AnimatorController::AddLayer(std::string name, float defaultWeight) {
    // The first layer gets weight 1 whatever is passed: adding two layers with 0.5 gives weights 1
    // and 0.5.
    layers.push_back(Layer{std::move(name), layers.empty() ? 1.0f : defaultWeight, {}, {}});
    return static_cast<int>(layers.size()) - 1;
}

AnimatorController& AnimatorController::AddState(int layer, std::string name, AnimationClip* clip, float speed) {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) {
        Log::Error("[Animator]: " + this->name() + " has no layer " + std::to_string(layer) + " for state " + name);
        return *this;
    }
    layers[static_cast<size_t>(layer)].states.push_back(
        State{std::move(name), Ref<AnimationClip>(clip), speed, {}, {}});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(int layer, const std::string& from, Transition transition) {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) {
        Log::Error("[Animator]: " + name() + " has no layer " + std::to_string(layer) + " for a transition");
        return *this;
    }
    // With no condition and no exit time the transition would hold at every step, and the state
    // would be left as soon as it was checked.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        Log::Error("[Animator]: a transition to " + transition.destination + " needs a condition or an exit time");
        return *this;
    }
    Layer& l = layers[static_cast<size_t>(layer)];
    // Tested before the states are searched, so a state that bears this same name cannot be given
    // transitions of its own.
    if (from == kAnyState) {
        l.anyStateTransitions.push_back(std::move(transition));
        return *this;
    }
    for (State& state : l.states) {
        // The first state of that name gets the transition. Order of adding matters, since an
        // animator takes the first transition that holds.
        if (state.name == from) {
            state.transitions.push_back(std::move(transition));
            return *this;
        }
    }
    Log::Error("[Animator]: " + name() + " has no state " + from + " on layer " + std::to_string(layer));
    return *this;
}

AnimatorController& AnimatorController::SetSpeedParameter(int layer, const std::string& state, std::string parameter) {
    const bool isFloat = std::any_of(parameters.begin(), parameters.end(), [&](const Parameter& p) {
        return p.name == parameter && p.type == ParameterType::Float;
    });
    if (!isFloat) {
        Log::Error("[Animator]: " + name() + " has no float parameter '" + parameter + "' for the speed of " + state);
        return *this;
    }
    if (layer >= 0 && layer < static_cast<int>(layers.size()))
        for (State& s : layers[static_cast<size_t>(layer)].states)
            if (s.name == state) {
                // Moving the string is fine here because the method returns right away; the error
                // below still needs it only when no state matched.
                s.speedParameter = std::move(parameter);
                return *this;
            }
    Log::Error("[Animator]: " + name() + " has no state " + state + " on layer " + std::to_string(layer));
    return *this;
}

}  // namespace engine
