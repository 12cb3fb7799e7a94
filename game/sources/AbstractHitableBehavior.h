#pragma once

#include "engine/core/Component.h"
#include "game/sources/IHitable.h"

namespace Veltrane {

// The common base of hittable components: the hitter's approach settings,
// the work animation to play, and the object's own transform as the point
// to approach.
class AbstractHitableBehavior : public engine::Component, public IHitable {
public:
    // Set on the component.
    Veltrane::InteractionAnimationType interactionAnimationType = Veltrane::InteractionAnimationType::Default;
    bool rotateBeforeHit = false;
    bool hasSnappingDistance = false;
    float snappingDistance = 0.0f;
    float snappingSpeedMultiplier = 1.0f;

    Veltrane::InteractionAnimationType InteractionAnimationType() const override { return interactionAnimationType; }
    engine::Transform* SnappingTransform() const override;
    bool IsActive() const override { return isActive; }
    bool HasSnappingDistance() const override { return hasSnappingDistance; }
    float SnappingDistance() const override { return snappingDistance; }
    float SnappingSpeedMultiplier() const override { return snappingSpeedMultiplier; }
    bool RotateBeforeHit() const override { return rotateBeforeHit; }
    void ActivateInteractionAnimation(Interaction& interaction) override;

protected:
    void SetActive(bool active) { isActive = active; }

private:
    bool isActive = false;
};

}  // namespace Veltrane
