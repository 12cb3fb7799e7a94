/*
 * Gives one model its own override controller, wrapped around the controller its animator already
 * has, and swaps single clips in it. PrepareComponents has to come first.
 */
#include "game/player/CharacterGraphics.h"

namespace Veltrane {

void CharacterGraphics::PrepareComponents() {
    engine::Animator* model = Animator();
    if (model == nullptr) return;
    engine::RuntimeAnimatorController* current = model->runtimeAnimatorController();
    // Taken into service again (a second set-up): keep the one in place.
    if (current != nullptr && current == overrideAnimatorController.get()) return;
    auto made = std::make_unique<engine::AnimatorOverrideController>(current);
    // The animator gets the new controller before the member lets go of the old one, so it isn't
    // left pointing at a destroyed controller.
    model->setRuntimeAnimatorController(made.get());
    overrideAnimatorController = std::move(made);
}

void CharacterGraphics::OverrideAnimation(std::string_view clipName, engine::AnimationClip* clip) {
    if (overrideAnimatorController) overrideAnimatorController->SetClip(clipName, clip);
}

}  // namespace Veltrane
