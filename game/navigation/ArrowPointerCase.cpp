/*
 * Turns an object on the player towards the target and shows or hides it by scaling its first
 * child, which leaves the root free for position and rotation. Animated scaling goes through
 * ScaleGraphics, which replaces the running tween. The child's scale is captured at construction
 * and written back when the case ends, because the object is pooled and the next case captures it
 * afresh.
 */
#include "game/navigation/ArrowPointerCase.h"

#include "engine/math/Quaternion.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/TweenCase.h"

namespace Veltrane {

ArrowPointerCase::ArrowPointerCase(engine::GameObject* pointerObject, engine::Transform* parent, engine::Vector3 target,
                                   engine::Transform* holder)
    : BaseDirectionPointerCase("Arrow Pointer Case", pointerObject, parent, target, holder) {
    if (!arrowTransform) return;
    if (parentTransform) arrowTransform->setPosition(parentTransform->position());
    const engine::Vector3 direction = HorizontalDirection();
    // The first pose snaps to the target, while later frames ease towards it. Without a usable
    // direction the rotation is reset, as a reused object may still hold its previous one.
    arrowTransform->setRotation(direction.sqrMagnitude() > kMinDirectionSqrMagnitude
                                    ? engine::Quaternion::LookRotation(direction)
                                    : engine::Quaternion::identity());
    if (arrowTransform->childCount() > 0) graphicsTransform = arrowTransform->GetChild(0);
    if (!graphicsTransform) return;
    // Has to be read before the scale is zeroed, or the arrow would grow from zero to zero.
    defaultGraphicsScale = graphicsTransform->localScale();
    graphicsTransform->setLocalScale(engine::Vector3::zero());
    ScaleGraphics(defaultGraphicsScale, kAppearDuration, Ease::Type::SineIn);
}

void ArrowPointerCase::ScaleGraphics(engine::Vector3 scale, float duration, Ease::Type easing) {
    Kill(scaleTweenCase);
    if (!graphicsTransform) return;
    scaleTweenCase = TransformTweenCases::DOScale(graphicsTransform.get(), scale, duration);
    if (scaleTweenCase) scaleTweenCase->SetEasing(easing);
}

void ArrowPointerCase::LateUpdate() {
    if (!FollowPlayer()) return;
    const engine::Vector3 direction = HorizontalDirection();
    if (direction.sqrMagnitude() <= kMinDirectionSqrMagnitude) return;
    // Each call covers 7.5% of the remaining turn: 90 degrees off becomes about 83 after one
    // frame.
    arrowTransform->setRotation(engine::Quaternion::Lerp(arrowTransform->rotation(),
                                                         engine::Quaternion::LookRotation(direction), kRotationLerp));
}

void ArrowPointerCase::PlayerEnteredZone() {
    isDistanceToggleInCloseMode = true;
    LogZone("arrow", true);
    ScaleGraphics(engine::Vector3::zero(), kZoneScaleDuration, Ease::Type::BackIn);
}

void ArrowPointerCase::PlayerLeavedZone() {
    isDistanceToggleInCloseMode = false;
    LogZone("arrow", false);
    // Starting from zero even when the hiding was cut short lets the pop play in full.
    if (graphicsTransform) graphicsTransform->setLocalScale(engine::Vector3::zero());
    ScaleGraphics(defaultGraphicsScale, kZoneScaleDuration, Ease::Type::BackOut);
}

void ArrowPointerCase::Disable() {
    if (!BeginDisable()) return;
    if (!graphicsTransform) {
        FinishDisable();
        return;
    }
    ScaleGraphics(engine::Vector3::zero(), kDisableDuration, Ease::Type::SineOut);
    if (!scaleTweenCase) {
        FinishDisable();
        return;
    }
    engine::Ref<ArrowPointerCase> self = this;
    scaleTweenCase->OnComplete([self] {
        if (!self) return;
        // The scale is restored in the same callback that deactivates the object, so the arrow
        // does not reappear at full size in between.
        if (self->graphicsTransform) self->graphicsTransform->setLocalScale(self->defaultGraphicsScale);
        self->FinishDisable();
    });
}

void ArrowPointerCase::Abandon() {
    Kill(scaleTweenCase);
    // A scale stopped half way would otherwise become the default of the next case to use this
    // object.
    if (graphicsTransform) graphicsTransform->setLocalScale(defaultGraphicsScale);
    BaseDirectionPointerCase::Abandon();
}

}  // namespace Veltrane
