#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/navigation/IDistanceToggle.h"

namespace Veltrane {

class TweenCase;

// A pointer that travels with the player and points at a guidance target:
// a pooled object anchored on the player's transform. While the player is
// within showingDistance of the target (horizontally) it hides itself.
//
// The case is finished (IsTargetReached) once its Disable has played out and
// its object went back to the pool; the controller then drops it, so that
// the object is never driven by two cases.
class BaseDirectionPointerCase : public engine::Object, public IDistanceToggle {
public:
    static constexpr float kShowingDistance = 4.0f;
    // Below this squared horizontal length the target counts as straight
    // above or below: the pointer keeps its rotation.
    static constexpr float kMinDirectionSqrMagnitude = 0.00001f;

    // Any of the object, the player or the holder may be missing: the case
    // then keeps its target and does nothing visible.
    BaseDirectionPointerCase(std::string name, engine::GameObject* pointerObject, engine::Transform* parentTransform,
                             engine::Vector3 targetPosition, engine::Transform* holder);
    ~BaseDirectionPointerCase() override;

    virtual void LateUpdate() = 0;
    // Hides the pointer and hands its object back; a second call does nothing.
    virtual void Disable() = 0;
    // A world unloads: the running animations stop here, the pools take the
    // objects back.
    virtual void Abandon();

    bool DistanceToggleActivated() const override { return distanceToggleActivated; }
    bool IsDistanceToggleInCloseMode() const override { return isDistanceToggleInCloseMode; }
    float ActivationDistanceOfDT() const override { return showingDistance; }
    engine::Vector3 OriginPositionOfDT() const override { return targetPosition; }

    engine::Vector3 TargetPosition() const { return targetPosition; }
    bool IsTargetReached() const { return isTargetReached; }
    bool IsDisabled() const { return isDisabled; }
    engine::GameObject* PointerObject() const { return arrowTransform ? arrowTransform->gameObject() : nullptr; }
    engine::Transform* ArrowTransform() const { return arrowTransform.get(); }

protected:
    // The horizontal direction from the player to the target.
    engine::Vector3 HorizontalDirection() const;
    // Moves the object onto the player; false when either is gone.
    bool FollowPlayer();
    // Leaves the proximity watch; false when the case was disabled already.
    bool BeginDisable();
    // The object goes back to its pool and the case is done.
    void FinishDisable();
    static void Kill(std::shared_ptr<TweenCase>& tween);
    // "[Guidance]: ..." when the player comes near the target or leaves it.
    void LogZone(const char* kind, bool entered) const;

    engine::Vector3 targetPosition;
    engine::Ref<engine::Transform> parentTransform;
    engine::Ref<engine::Transform> arrowTransform;
    bool isTargetReached = false;
    bool distanceToggleActivated = false;
    bool isDistanceToggleInCloseMode = false;
    bool isDisabled = false;
    float showingDistance = kShowingDistance;
};

}  // namespace Veltrane
