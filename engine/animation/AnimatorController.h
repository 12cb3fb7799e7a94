#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Ref.h"

namespace engine {

// The parameters, layers, states and transitions an animator works with.
// Each layer starts in its first state. A state changes when the game plays
// another, or when one of its transitions (or one of the layer's any-state
// transitions) holds: every condition true and, where it has an exit time,
// the state played that far.
class AnimatorController : public RuntimeAnimatorController {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type;
        float defaultFloat = 0.0f;
        int defaultInt = 0;
        bool defaultBool = false;
    };
    // If and IfNot test a bool or a trigger; the others compare a float or
    // an int parameter with the threshold.
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        std::string destination;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        // In loops of the state's clip: 1 is the end of its first play.
        float exitTime = 1.0f;
    };
    struct State {
        std::string name;
        Ref<AnimationClip> clip;
        float speed = 1.0f;
        std::vector<Transition> transitions;
        // A float parameter that multiplies `speed` at every step (empty: none).
        std::string speedParameter;
    };
    struct Layer {
        std::string name;
        float defaultWeight = 1.0f;
        std::vector<State> states;
        // Taken from whatever state the layer is in, except into that state.
        std::vector<Transition> anyStateTransitions;
    };
    static constexpr const char* kAnyState = "Any State";

    using RuntimeAnimatorController::RuntimeAnimatorController;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    AnimatorController& AddParameter(std::string name, ParameterType type);
    AnimatorController& AddFloatParameter(std::string name, float defaultValue);
    // Adds a layer (the first is the base layer, weight 1) and returns its index.
    int AddLayer(std::string name, float defaultWeight = 1.0f);
    AnimatorController& AddState(int layer, std::string name, AnimationClip* clip, float speed = 1.0f);
    // From a state of the layer, or from kAnyState. A transition needs a
    // condition or an exit time; one with neither is refused with a log line.
    AnimatorController& AddTransition(int layer, const std::string& from, Transition transition);
    // Multiplies the state's speed by a float parameter of this controller
    // (a multiplier the game sets while the state plays). An unknown state or
    // a parameter that is not a float is refused with a log line.
    AnimatorController& SetSpeedParameter(int layer, const std::string& state, std::string parameter);

    const AnimatorController* baseController() const override { return this; }
    AnimationClip* Resolve(AnimationClip* original) const override { return original; }
};

}  // namespace engine
