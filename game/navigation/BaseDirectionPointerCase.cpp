/*
 * Holds what the pointer kinds share: placing the pooled object, registering with DistanceToggle
 * and ending in two steps. BeginDisable takes the case off the proximity watch before the hiding
 * animation, and FinishDisable deactivates the object afterwards and marks the case as reached.
 * Abandon skips the animation and leaves the object to the pools.
 */
#include "game/navigation/BaseDirectionPointerCase.h"

#include "engine/platform/Log.h"
#include "engine/text/Format.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/tween/TweenExtensions.h"
#include "game/navigation/DistanceToggle.h"

namespace Veltrane {

BaseDirectionPointerCase::BaseDirectionPointerCase(std::string name, engine::GameObject* pointerObject,
                                                   engine::Transform* parent, engine::Vector3 target,
                                                   engine::Transform* holder)
    : engine::Object(std::move(name)), targetPosition(target), parentTransform(parent) {
    if (pointerObject != nullptr) {
        arrowTransform = pointerObject->transform();
        if (holder != nullptr) pointerObject->transform()->SetParent(holder, true);
        pointerObject->SetActive(true);
    }
    // The watch passes over entries with this flag off, so being listed is not enough to get zone
    // callbacks.
    distanceToggleActivated = true;
    DistanceToggle::AddObject(this);
}

// After BeginDisable or Abandon this simply finds no entry to remove.
BaseDirectionPointerCase::~BaseDirectionPointerCase() { DistanceToggle::RemoveObject(this); }

void BaseDirectionPointerCase::Abandon() {
    DistanceToggle::RemoveObject(this);
    distanceToggleActivated = false;
    isDisabled = true;
    isTargetReached = true;
}

engine::Vector3 BaseDirectionPointerCase::HorizontalDirection() const {
    // Without a player the direction is measured from the world origin.
    engine::Vector3 direction = targetPosition - (parentTransform ? parentTransform->position() : engine::Vector3{});
    direction.y = 0.0f;
    return direction;
}

bool BaseDirectionPointerCase::FollowPlayer() {
    if (!parentTransform || !arrowTransform) return false;
    arrowTransform->setPosition(parentTransform->position());
    return true;
}

bool BaseDirectionPointerCase::BeginDisable() {
    if (isDisabled) return false;
    // Raised first, so a repeated Disable cannot restart the hiding. Leaving the watch matters as
    // well: a zone callback during the hiding would replace its tween with another one.
    isDisabled = true;
    distanceToggleActivated = false;
    DistanceToggle::RemoveObject(this);
    return true;
}

void BaseDirectionPointerCase::FinishDisable() {
    if (engine::GameObject* object = PointerObject()) object->SetActive(false);
    isTargetReached = true;
}

void BaseDirectionPointerCase::Kill(std::shared_ptr<TweenCase>& tween) {
    TweenExtensions::KillActive(tween);
    // Callers test the pointer for null afterwards to learn whether a new tween was made.
    tween.reset();
}

void BaseDirectionPointerCase::LogZone(const char* kind, bool entered) const {
    const std::string where =
        engine::Format("({0:F1}, {1:F1}, {2:F1})", targetPosition.x, targetPosition.y, targetPosition.z);
    engine::Log::Info(std::string("[Guidance]: the player ") + (entered ? "is near " : "left ") + where + "; the " +
                      kind + (entered ? " hides" : " shows again"));
}

}  // namespace Veltrane
