#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/tween/TweenCase.h"
#include "game/tools/InteractionData.h"
#include "game/tools/ToolBehavior.h"

namespace engine {
class Animator;
class AnimationClip;
}  // namespace engine

namespace Veltrane {

// Plays a character's work animation on its animator's "Interactions" layer,
// with the kind's tool in the hand: the layer's weight goes to 1, the bool
// "Interaction" starts the looping clip (the kind's own, put into the slot
// "Interaction") and the clip's events drive the strikes. Putting the work
// away fades the layer out over half a second.
class Interaction {
public:
    static constexpr const char* kLayerName = "Interactions";
    static constexpr const char* kInteractionParameter = "Interaction";
    static constexpr const char* kInteractionClipSlot = "Interaction";
    static constexpr float kLayerFadeDuration = 0.5f;

    // Where a tool sits in the hand, remembered per tool template.
    struct ToolOffsetData {
        engine::Ref<engine::ObjectTemplate> tool;
        engine::Vector3 localOffset;
        engine::Vector3 localEulerAngles;
    };

    // Set on the owner.
    engine::Ref<InteractionData> interactionData;
    engine::Ref<engine::Transform> toolHolderTransform;
    std::vector<ToolOffsetData> toolOfsetData;

    static int AnimatorBoolInteractionHash();

    // False, with an error line, when the animator has no "Interactions" layer.
    bool Initialise(engine::Animator* animator);

    // Starts the work animation of the kind, or switches to it with its
    // tool; the kind already playing changes nothing.
    void Activate(InteractionAnimationType type);
    // Puts the tool away and fades the work animation out; the fade runs
    // even when no work was going on.
    void Disable();

    const InteractionAnimationData& GetAnimationData(InteractionAnimationType type) const;
    bool IsAnimationExists(InteractionAnimationType type) const;

    // The swing's strike lands: the tool in hand hears of it. The hitting
    // itself is the owner's.
    void InvokeHitEvent();
    // A named event of the swing: the tool first, then the listeners.
    void InvokeCustomEvent(const std::string& eventName);
    // Replaces a named clip of this character's animator.
    void OverrideAnimation(std::string_view clipName, engine::AnimationClip* clip);

    bool IsAnimationActive() const { return activeAnimation != nullptr; }
    const InteractionAnimationData* ActiveAnimation() const { return activeAnimation.get(); }
    ToolBehavior* ActiveToolBehavior() const { return activeToolBehavior.get(); }
    engine::Transform* ToolHolder() const { return toolHolderTransform.get(); }
    InteractionData* Data() const { return interactionData.get(); }
    int InteractionsLayer() const { return interactionsLayer; }

    engine::Event<const std::string&> CustomEventInvoked;

private:
    void TakeOverrideController(engine::Animator& animator);
    void PutToolAway();
    void TakeTool(const InteractionAnimationData& data);
    void PlaceTool(engine::Transform& tool, engine::ObjectTemplate* prefab);
    void KillLayerFade();
    void LogActivation(InteractionAnimationType type) const;

    InteractionAnimationData undefinedAnimationData;
    std::vector<InteractionAnimationData> animationsData;
    engine::Ref<engine::Animator> characterAnimator;
    engine::Ref<engine::AnimatorOverrideController> animatorOverrideController;
    // Made here when the animator came without an override controller of
    // its own, so that each character swaps its own clips.
    std::shared_ptr<engine::AnimatorOverrideController> ownOverrideController;
    int interactionsLayer = -1;
    std::shared_ptr<InteractionAnimationData> activeAnimation;
    std::shared_ptr<TweenCase> layerWeightTweenCase;
    engine::Ref<ToolBehavior> activeToolBehavior;
};

}  // namespace Veltrane
