/*
 * Draws a two-point line from the player and controls its visibility through one alpha value in a
 * material property block. The constructor sets the pose and starts the fade in; LateUpdate then
 * aims the object and rewrites the points, while the zone callbacks and Disable steer a single
 * fade tween through FadeTo.
 */
#include "game/navigation/ArrowLinePointerCase.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Shader.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenCase.h"

namespace Veltrane {

const int ArrowLinePointerCase::MATERIAL_ALPHA_HASH = engine::Shader::PropertyToID(kAlphaProperty);

ArrowLinePointerCase::ArrowLinePointerCase(engine::GameObject* pointerObject, engine::Transform* parent,
                                           engine::Vector3 target, engine::Transform* holder)
    : BaseDirectionPointerCase("Arrow Line Pointer Case", pointerObject, parent, target, holder) {
    if (!arrowTransform) return;
    if (parentTransform) arrowTransform->setPosition(parentTransform->position());
    arrowTransform->setRotation(engine::Quaternion::identity());
    FaceTarget();
    arrowLineRenderer = pointerObject->GetComponent<engine::LineRenderer>();
    if (!arrowLineRenderer) return;
    // In local space the line follows the object's forward axis, so FaceTarget aims it by rotation
    // and the far point varies in z alone.
    arrowLineRenderer->useWorldSpace = false;
    arrowLineRenderer->setPositionCount(2);
    SetAlpha(0.0f);
    FadeTo(kShownAlpha, false);
}

void ArrowLinePointerCase::FaceTarget() {
    const engine::Vector3 direction = HorizontalDirection();
    if (direction.sqrMagnitude() > kMinDirectionSqrMagnitude)
        arrowTransform->setRotation(engine::Quaternion::LookRotation(direction));
}

void ArrowLinePointerCase::SetAlpha(float alpha) {
    arrowPropertyBlock.SetFloat(MATERIAL_ALPHA_HASH, alpha);
    if (arrowLineRenderer) arrowLineRenderer->SetPropertyBlock(arrowPropertyBlock);
}

void ArrowLinePointerCase::FadeTo(float alpha, bool disableWhenDone) {
    // Two fades must not write the alpha at once. The new one starts from the current value, so a
    // fade out reversed at 0.2 runs from 0.2 to 0.5 without a jump.
    Kill(fadeTweenCase);
    engine::Ref<ArrowLinePointerCase> self = this;
    fadeTweenCase = Tween::DoFloat(Alpha(), alpha, kFadeDuration, [self](float value) {
        if (self) self->SetAlpha(value);
    });
    // Without a tween no completion will come, so the end state is applied here and a pending
    // disable still finishes.
    if (!fadeTweenCase) {
        SetAlpha(alpha);
        if (disableWhenDone) FinishDisable();
        return;
    }
    if (disableWhenDone)
        fadeTweenCase->OnComplete([self] {
            if (self) self->FinishDisable();
        });
}

void ArrowLinePointerCase::LateUpdate() {
    if (!parentTransform || !arrowLineRenderer || !FollowPlayer()) return;
    FaceTarget();
    // A target 10 units away puts the far point at z = 8.
    const float distance = engine::Vector3::Distance(parentTransform->position(), targetPosition);
    linePositions = {engine::Vector3{0.0f, kLineHeight, 0.0f},
                     engine::Vector3{0.0f, kLineHeight, distance - kTargetGap}};
    arrowLineRenderer->SetPosition(0, linePositions[0]);
    arrowLineRenderer->SetPosition(1, linePositions[1]);
}

void ArrowLinePointerCase::PlayerEnteredZone() {
    // DistanceToggle reads this flag to choose the next callback, so it has to flip at each
    // crossing.
    isDistanceToggleInCloseMode = true;
    LogZone("line", true);
    FadeTo(0.0f, false);
}

void ArrowLinePointerCase::PlayerLeavedZone() {
    isDistanceToggleInCloseMode = false;
    LogZone("line", false);
    FadeTo(kShownAlpha, false);
}

void ArrowLinePointerCase::Disable() {
    if (!BeginDisable()) return;
    if (!arrowLineRenderer) {
        FinishDisable();
        return;
    }
    FadeTo(0.0f, true);
}

void ArrowLinePointerCase::Abandon() {
    Kill(fadeTweenCase);
    BaseDirectionPointerCase::Abandon();
}

}  // namespace Veltrane
