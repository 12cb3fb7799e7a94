#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Ref.h"

namespace engine {

// The parameters, layers and states an animator works with. Each layer
// starts in its first state. States change only when the game plays one.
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
    struct State {
        std::string name;
        Ref<AnimationClip> clip;
        float speed = 1.0f;
    };
    struct Layer {
        std::string name;
        float defaultWeight = 1.0f;
        std::vector<State> states;
    };

    using RuntimeAnimatorController::RuntimeAnimatorController;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    AnimatorController& AddParameter(std::string name, ParameterType type);
    // Adds a layer (the first is the base layer, weight 1) and returns its index.
    int AddLayer(std::string name, float defaultWeight = 1.0f);
    AnimatorController& AddState(int layer, std::string name, AnimationClip* clip, float speed = 1.0f);

    const AnimatorController* baseController() const override { return this; }
    AnimationClip* Resolve(AnimationClip* original) const override { return original; }
};

}  // namespace engine
