#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/tools/InteractionAnimationType.h"

namespace Veltrane {

// How one kind of work looks: the clip of the swing, the tool in hand (none
// for bare-handed work) and the icon construction points show.
struct InteractionAnimationData {
    InteractionAnimationType animationType = InteractionAnimationType::Default;
    engine::Ref<engine::AnimationClip> animationClip;
    // Its root carries a ToolBehavior.
    engine::Ref<engine::ObjectTemplate> toolBehaviorPrefab;
    engine::Ref<engine::Sprite> interactionIcon;
};

}  // namespace Veltrane
