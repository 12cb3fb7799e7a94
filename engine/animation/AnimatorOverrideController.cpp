/*
 * Puts replacement clips in front of another controller, which may itself be an override, so these
 * can be chained. Slots are the clip names used by the controller at the end of the chain, not the
 * names of replacements. A lookup tries the nearest override first and then passes the same
 * original clip down. Animators notice a change by comparing revision numbers.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include "engine/platform/Log.h"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(const RuntimeAnimatorController* base)
    : RuntimeAnimatorController(base != nullptr ? base->name() + " (Override)" : std::string("Override")),
      base_(const_cast<RuntimeAnimatorController*>(base)) {}

// Replacements already set are kept, and apply wherever the new base uses a clip of the same name.
void AnimatorOverrideController::setRuntimeAnimatorController(const RuntimeAnimatorController* base) {
    base_ = const_cast<RuntimeAnimatorController*>(base);
    ++revision_;
}

const AnimatorController* AnimatorOverrideController::baseController() const {
    return base_ ? base_->baseController() : nullptr;
}

bool AnimatorOverrideController::HasSlot(std::string_view name) const {
    const AnimatorController* controller = baseController();
    if (controller == nullptr) return false;
    for (const auto& layer : controller->layers)
        for (const auto& state : layer.states)
            if (state.clip && state.clip->name() == name) return true;
    return false;
}

void AnimatorOverrideController::SetClip(std::string_view originalName, AnimationClip* clip) {
    if (!HasSlot(originalName)) {
        Log::Warning("[Animator]: " + name() + " has no clip named '" + std::string(originalName) + "' to override");
        return;
    }
    // Setting the same clip again, or clearing a slot that has none, leaves the revision alone, so
    // animators do no needless check.
    if (GetClip(originalName) == clip) return;
    if (clip == nullptr)
        overrides_.erase(std::string(originalName));
    else
        overrides_[std::string(originalName)] = clip;
    ++revision_;
}

AnimationClip* AnimatorOverrideController::GetClip(std::string_view originalName) const {
    auto it = overrides_.find(std::string(originalName));
    return it != overrides_.end() ? it->second.get() : nullptr;
}

uint64_t AnimatorOverrideController::overridesRevision() const {
    // A sum of counters that only grow changes whenever one of them does.
    return revision_ + (base_ ? base_->overridesRevision() : 0);
}

AnimationClip* AnimatorOverrideController::Resolve(AnimationClip* original) const {
    if (original == nullptr) return nullptr;
    // A slot with no replacement here falls through to the base: if only the base replaces "Walk",
    // its clip is used; if both do, this one wins.
    if (AnimationClip* replaced = GetClip(original->name())) return replaced;
    return base_ ? base_->Resolve(original) : original;
}

}  // namespace engine
