#include "game/tools/Interaction.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Log.h"

namespace Veltrane {

bool Interaction::Initialise(engine::Animator* animator) {
    characterAnimator = animator;
    interactionsLayer = animator != nullptr ? animator->GetLayerIndex(kLayerName) : -1;
    if (interactionsLayer < 0) {
        engine::Log::Error("Interactions layer is missing in the character animator!");
        return false;
    }
    return true;
}

void Interaction::Activate(InteractionAnimationType type) {
    if (activeAnimation == type) return;
    activeAnimation = type;
    engine::Animator* animator = characterAnimator.get();
    if (animator == nullptr || interactionsLayer < 0) return;
    animator->SetLayerWeight(interactionsLayer, 1.0f);
    animator->SetBool(kInteractionParameter, true);
}

void Interaction::Disable() {
    activeAnimation.reset();
    engine::Animator* animator = characterAnimator.get();
    if (animator == nullptr || interactionsLayer < 0) return;
    animator->SetLayerWeight(interactionsLayer, 0.0f);
    animator->SetBool(kInteractionParameter, false);
}

}  // namespace Veltrane
