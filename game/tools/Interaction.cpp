/*
 * Runs one work animation at a time and keeps a tool object in step with it. Initialise must come
 * first, as it copies the animation data and finds the layer and override controller the other
 * calls use. Activate removes the old tool, raises the layer, swaps the clip and creates the new
 * tool; Disable takes the tool away and starts a fade. In between, hit and custom events go to the
 * active tool. activeAnimation tells whether work is going on.
 */
#include "game/tools/Interaction.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/core/tween/AnimationTweenCases.h"
#include "game/core/tween/TweenExtensions.h"

namespace Veltrane {

int Interaction::AnimatorBoolInteractionHash() {
    static const int hash = engine::Animator::StringToHash(kInteractionParameter);
    return hash;
}

bool Interaction::Initialise(engine::Animator* animator) {
    characterAnimator = animator;
    if (InteractionData* data = interactionData.get()) {
        undefinedAnimationData = data->defaultAnimationData;
        animationsData = data->animationsData;
    }
    if (animator != nullptr) TakeOverrideController(*animator);
    // A missing animator gives -1 too, so both failures end in the same error branch.
    interactionsLayer = animator != nullptr ? animator->GetLayerIndex(kLayerName) : -1;
    if (interactionsLayer < 0) {
        const std::string owner = animator != nullptr ? " (" + animator->gameObject()->name() + ")" : "";
        engine::Log::Error("Interactions layer is missing in the character animator!" + owner);
        return false;
    }
    return true;
}

void Interaction::TakeOverrideController(engine::Animator& animator) {
    engine::RuntimeAnimatorController* controller = animator.runtimeAnimatorController();
    if (auto* own = dynamic_cast<engine::AnimatorOverrideController*>(controller)) {
        animatorOverrideController = own;
        return;
    }
    // With nothing to wrap, animatorOverrideController keeps its value; while that is empty, clip
    // swaps are skipped.
    if (controller == nullptr) return;
    // The shared pointer keeps the wrapper alive on this object's side; animatorOverrideController
    // is set from its raw pointer.
    ownOverrideController = std::make_shared<engine::AnimatorOverrideController>(controller);
    animatorOverrideController = ownOverrideController.get();
    animator.setRuntimeAnimatorController(ownOverrideController.get());
}

// The first entry wins if a kind is listed twice. The result refers to data held here, which
// another Initialise overwrites, so callers should not keep it across one.
const InteractionAnimationData& Interaction::GetAnimationData(InteractionAnimationType type) const {
    const auto found = std::find_if(animationsData.begin(), animationsData.end(),
                                    [type](const InteractionAnimationData& d) { return d.animationType == type; });
    return found != animationsData.end() ? *found : undefinedAnimationData;
}

bool Interaction::IsAnimationExists(InteractionAnimationType type) const {
    return std::any_of(animationsData.begin(), animationsData.end(),
                       [type](const InteractionAnimationData& d) { return d.animationType == type; });
}

void Interaction::Activate(InteractionAnimationType type) {
    if (activeAnimation && activeAnimation->animationType == type) return;
    PutToolAway();

    const InteractionAnimationData& data = GetAnimationData(type);
    // A fade left running from Disable would keep pulling down the weight that is set to 1 below.
    KillLayerFade();
    if (engine::Animator* animator = characterAnimator.get()) {
        animator->SetLayerWeight(interactionsLayer, 1.0f);
        animator->SetBool(AnimatorBoolInteractionHash(), true);
    }
    if (engine::AnimatorOverrideController* overrides = animatorOverrideController.get())
        overrides->SetClip(kInteractionClipSlot, data.animationClip.get());
    // A copy, so the active data stays intact when Initialise replaces the list.
    activeAnimation = std::make_shared<InteractionAnimationData>(data);

    TakeTool(data);
    // Comes last because the line names the tool that TakeTool has just put in the hand.
    LogActivation(type);
}

void Interaction::TakeTool(const InteractionAnimationData& data) {
    engine::ObjectTemplate* prefab = data.toolBehaviorPrefab.get();
    if (prefab == nullptr) return;
    engine::GameObject* tool = prefab->Instantiate(toolHolderTransform.get());
    if (tool == nullptr) return;
    // The tool is placed before it is told, so one that detaches parts in OnToolEnabled, as the
    // hammer does, does so from its final position.
    PlaceTool(*tool->transform(), prefab);
    activeToolBehavior = tool->GetComponent<ToolBehavior>();
    if (ToolBehavior* behavior = activeToolBehavior.get()) behavior->OnToolEnabled();
}

// Offsets are matched by template because each activation creates a new tool object. An entry set
// on the owner or remembered from an earlier use overrides the placement the new object came with.
void Interaction::PlaceTool(engine::Transform& tool, engine::ObjectTemplate* prefab) {
    const auto found = std::find_if(toolOfsetData.begin(), toolOfsetData.end(),
                                    [prefab](const ToolOffsetData& d) { return d.tool.get() == prefab; });
    if (found != toolOfsetData.end()) {
        tool.setLocalPosition(found->localOffset);
        tool.setLocalEulerAngles(found->localEulerAngles);
        return;
    }
    // A first use keeps the template's own placement, and remembers it.
    toolOfsetData.push_back(ToolOffsetData{prefab, tool.localPosition(), tool.localEulerAngles()});
}

void Interaction::PutToolAway() {
    if (ToolBehavior* tool = activeToolBehavior.get()) {
        // Told while its object still exists, so it can release what destroying that object would
        // not take along.
        tool->OnToolDisabled();
        engine::Object::Destroy(tool->gameObject());
    }
    activeToolBehavior.reset();
    // Listeners last for one activation at most: switching kinds clears them as well, so they must
    // subscribe after Activate, not before.
    CustomEventInvoked.Clear();
}

void Interaction::Disable() {
    if (activeAnimation) {
        PutToolAway();
        activeAnimation.reset();
    }
    // Ends an earlier fade first, so that two tweens do not drive the same weight.
    KillLayerFade();
    engine::Animator* animator = characterAnimator.get();
    if (animator == nullptr) return;
    layerWeightTweenCase = AnimationTweenCases::DOLayerWeight(animator, interactionsLayer, 0.0f, kLayerFadeDuration);
    animator->SetBool(AnimatorBoolInteractionHash(), false);
}

void Interaction::KillLayerFade() { TweenExtensions::KillActive(layerWeightTweenCase); }

void Interaction::InvokeHitEvent() {
    if (ToolBehavior* tool = activeToolBehavior.get()) tool->OnHitPerformed();
}

void Interaction::InvokeCustomEvent(const std::string& eventName) {
    if (ToolBehavior* tool = activeToolBehavior.get()) tool->OnCustomEventInvoked(eventName);
    if (CustomEventInvoked.HasSubscribers()) CustomEventInvoked.Invoke(eventName);
}

void Interaction::OverrideAnimation(std::string_view clipName, engine::AnimationClip* clip) {
    if (engine::AnimatorOverrideController* overrides = animatorOverrideController.get())
        overrides->SetClip(clipName, clip);
}

void Interaction::LogActivation(InteractionAnimationType type) const {
    const engine::Animator* animator = characterAnimator.get();
    const std::string who = animator != nullptr ? animator->transform()->root()->gameObject()->name() : "?";
    const ToolBehavior* tool = activeToolBehavior.get();
    const std::string with = tool != nullptr ? " with " + tool->gameObject()->name() : " bare-handed";
    engine::Log::Info("[Interaction]: " + who + " starts " + std::string(ToString(type)) + with);
}

}  // namespace Veltrane
