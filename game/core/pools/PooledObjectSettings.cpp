/*
 * Records what one request wants changed on its copy. Each transform setter stores a value and
 * raises its flag, and ApplyTo writes just the flagged values, so an untouched field leaves the
 * copy as it was. Activation has no flag and is applied every time.
 */
#include "game/core/pools/PooledObjectSettings.h"

#include "engine/core/GameObject.h"

namespace Veltrane {

PooledObjectSettings& PooledObjectSettings::SetActivate(bool value) {
    activate = value;
    return *this;
}

PooledObjectSettings& PooledObjectSettings::SetPosition(engine::Vector3 value) {
    position = value;
    applyPosition = true;
    return *this;
}

PooledObjectSettings& PooledObjectSettings::SetLocalPosition(engine::Vector3 value) {
    localPosition = value;
    applyLocalPosition = true;
    return *this;
}

PooledObjectSettings& PooledObjectSettings::SetEulerRotation(engine::Vector3 value) {
    eulerRotation = value;
    applyEulerRotation = true;
    return *this;
}

PooledObjectSettings& PooledObjectSettings::SetLocalEulerRotation(engine::Vector3 value) {
    localEulerRotation = value;
    applyLocalEulerRotation = true;
    return *this;
}

PooledObjectSettings& PooledObjectSettings::SetRotation(engine::Quaternion value) {
    rotation = value;
    applyRotation = true;
    return *this;
}

PooledObjectSettings& PooledObjectSettings::SetLocalRotation(engine::Quaternion value) {
    localRotation = value;
    applyLocalRotation = true;
    return *this;
}

PooledObjectSettings& PooledObjectSettings::SetLocalScale(engine::Vector3 value) {
    localScale = value;
    applyLocalScale = true;
    return *this;
}

PooledObjectSettings& PooledObjectSettings::SetLocalScale(float value) {
    return SetLocalScale(engine::Vector3{value, value, value});
}

// Null is a real request here: the flag is raised anyway, so ApplyTo passes a null parent on
// instead of keeping the current one.
PooledObjectSettings& PooledObjectSettings::SetParrent(engine::Transform* value) {
    parrent = value;
    applyParrent = true;
    return *this;
}

void PooledObjectSettings::ApplyTo(engine::GameObject& copy) const {
    engine::Transform* t = copy.transform();
    // Goes first because local values are relative to the parent; changing it later would alter
    // what they mean.
    if (applyParrent) t->SetParent(parrent.get());
    if (applyPosition) t->setPosition(position);
    if (applyLocalPosition) t->setLocalPosition(localPosition);
    if (applyEulerRotation) t->setEulerAngles(eulerRotation);
    if (applyLocalEulerRotation) t->setLocalEulerAngles(localEulerRotation);
    // Four setters can drive the rotation and the last flagged one wins: with SetEulerRotation and
    // SetLocalRotation both called, the local rotation stays.
    if (applyRotation) t->setRotation(rotation);
    if (applyLocalRotation) t->setLocalRotation(localRotation);
    if (applyLocalScale) t->setLocalScale(localScale);
    // Comes last so that the copy is already placed when it turns active.
    copy.SetActive(activate);
}

}  // namespace Veltrane
