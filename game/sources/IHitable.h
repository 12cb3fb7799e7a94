#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "game/tools/InteractionAnimationType.h"

namespace engine {
class Transform;
}

namespace Veltrane {

class IHitter;
class Interaction;

// Anything the player or a worker can strike with a tool. Implementations are
// components, so holders keep them through a `Ref` to the component.
class IHitable {
public:
    virtual ~IHitable() = default;

    virtual Veltrane::InteractionAnimationType InteractionAnimationType() const = 0;
    // The point the hitter approaches and faces.
    virtual engine::Transform* SnappingTransform() const = 0;
    virtual bool IsActive() const = 0;
    // True limits a swing to this object; false lets it also land on every
    // other object in reach with the same `HittableID`.
    virtual bool IsMutlipleObjectsHitRestricted() const = 0;
    virtual std::int32_t HittableID() const = 0;
    virtual bool HasSnappingDistance() const = 0;
    virtual float SnappingDistance() const = 0;
    virtual float SnappingSpeedMultiplier() const = 0;
    virtual bool RotateBeforeHit() const = 0;
    virtual void ActivateInteractionAnimation(Interaction& interaction) = 0;
    virtual void GetHit(engine::Vector3 hitSourcePosition, bool drop, IHitter* hitter) = 0;
    // Whether the hitter may hit it at all (the tool gate).
    virtual bool IsHittable() const = 0;
};

}  // namespace Veltrane
