/*
 * Grows a text from zero to the scale it woke with, and each frame puts it at the followed
 * object's position plus an offset. This Activate leaves wording and colour alone; those go
 * through the inherited one or SetText-like access to the field.
 */
#include "game/effects/FollowingTextBehavior.h"

#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/TweenExtensions.h"

namespace Veltrane {

void FollowingTextBehavior::OnWake() { defaultScale = transform()->localScale(); }

void FollowingTextBehavior::Activate(engine::Transform* follow, engine::Vector3 offset) {
    followTransform = follow;
    followOffset = offset;
    TweenExtensions::KillActive(scaleTween);
    transform()->setLocalScale(engine::Vector3::zero());
    scaleTween = TransformTweenCases::DOScale(this, defaultScale, scaleTime)->SetCurveEasing(scaleAnimationCurve);
}

void FollowingTextBehavior::Unload() { followTransform.reset(); }

void FollowingTextBehavior::OnFrame() {
    if (engine::Transform* follow = followTransform.get()) transform()->setPosition(follow->position() + followOffset);
}

}  // namespace Veltrane
