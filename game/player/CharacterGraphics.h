#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Veltrane {

// A character's model: its animator, whose clips the character may swap
// one by one (a tool's own work animation, say) without touching the
// controller other models share.
class CharacterGraphics : public engine::Component {
public:
    // Set on the model.
    engine::Ref<engine::Animator> animator;

    engine::Animator* Animator() const { return animator.get(); }

    // Puts a controller of the model's own over the animator's, so clips can
    // be replaced on this model alone.
    void PrepareComponents();
    // Replaces the clip of that name in the model's own controller; nothing
    // before PrepareComponents.
    void OverrideAnimation(std::string_view clipName, engine::AnimationClip* clip);
    engine::AnimatorOverrideController* OverrideController() const { return overrideAnimatorController.get(); }

private:
    std::unique_ptr<engine::AnimatorOverrideController> overrideAnimatorController;
};

}  // namespace Veltrane
