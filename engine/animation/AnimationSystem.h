#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Animation;
class Animator;

// The frame loop's animation step: advances enabled animators and legacy
// animation players with the scaled delta, in the order they were enabled.
class AnimationSystem : public EngineSystem {
public:
    void Register(Animator& animator);
    void Unregister(Animator& animator);
    void Register(Animation& animation);
    void Unregister(Animation& animation);
    void Animate(float deltaTime) override;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
};

}  // namespace engine
