#include "game/navigation/PositionPointerCase.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/core/tween/Ease.h"
#include "game/core/tween/TransformTweenCases.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenExtensions.h"

namespace Veltrane {

PositionPointerCase::PositionPointerCase(engine::GameObject* object, engine::Vector3 at)
    : arrowObject(object), position(at) {
    if (!arrowObject) return;
    engine::Transform* transform = arrowObject->transform();
    transform->SetPositionAndRotation(at, engine::Quaternion::identity());
    transform->setLocalScale(engine::Vector3::one());
}

// The tweens hold only the object; the case going away must not leave one
// running on an object the pool may hand out again.
PositionPointerCase::~PositionPointerCase() { KillScaleTween(); }

engine::Vector3 PositionPointerCase::Position() const {
    return arrowObject ? arrowObject->transform()->position() : position;
}

void PositionPointerCase::SetPosition(engine::Vector3 value) {
    position = value;
    if (arrowObject) arrowObject->transform()->setPosition(value);
}

void PositionPointerCase::KillScaleTween() {
    TweenExtensions::KillActive(scaleTweenCase);
    scaleTweenCase.reset();
}

void PositionPointerCase::Show() {
    isShown = true;
    KillScaleTween();
    if (!arrowObject) return;
    engine::Transform* transform = arrowObject->transform();
    transform->setLocalScale(engine::Vector3::zero());
    scaleTweenCase = TransformTweenCases::DOScale(transform, engine::Vector3::one(), kScaleDuration);
    if (scaleTweenCase) scaleTweenCase->SetEasing(Ease::Type::SineOut);
}

void PositionPointerCase::Hide(SimpleCallback onHidded) {
    KillScaleTween();
    if (arrowObject)
        scaleTweenCase =
            TransformTweenCases::DOScale(arrowObject->transform(), engine::Vector3::zero(), kScaleDuration);
    if (!scaleTweenCase) {
        Disable();
        if (onHidded.IsSet()) onHidded.Invoke();
        return;
    }
    scaleTweenCase->SetEasing(Ease::Type::SineIn);
    // Disable, Show and the destructor kill the tween first, so only this
    // case's own hide gets here, with the case still alive.
    PositionPointerCase* self = this;
    scaleTweenCase->OnComplete([self, onHidded]() mutable {
        self->scaleTweenCase.reset();
        self->Disable();
        if (onHidded.IsSet()) onHidded.Invoke();
    });
}

void PositionPointerCase::Disable() {
    // A show or hide still running would go on scaling the object after
    // the pool has handed it to the next pointer.
    KillScaleTween();
    if (arrowObject) arrowObject->SetActive(false);
    isDisabled = true;
    isShown = false;
}

}  // namespace Veltrane
