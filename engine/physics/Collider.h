#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Rigidbody;

// A volume in the collision world. It takes part while it is enabled and its
// object is active in the hierarchy; switching it off (or destroying it)
// drops its trigger contacts without an end, and switching it on again inside
// a trigger begins them anew.
class Collider : public Component {
public:
    Collider();

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger) {
        isTrigger_ = trigger;
        ShapeChanged();
    }

    // The body on this object or the nearest parent that has one; null when
    // the collider is static.
    Rigidbody* attachedRigidbody() const;
    // Enabled, active and known to the world.
    bool isRegistered() const { return registered_; }
    // Creation order: the order contacts and query results are reported in.
    uint64_t serial() const { return serial_; }

    // World-space axis-aligned box around the volume.
    Bounds bounds() const;
    // The point of the volume nearest to `position` (the position itself when
    // it lies inside).
    Vector3 ClosestPoint(Vector3 position) const;
    // This collider alone, whatever its layer; false when it is not
    // registered or the ray starts inside it.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // The volume in world space, from the transform as it is now.
    virtual ColliderShape WorldShape() const = 0;

protected:
    // The shape's local centre in world space; the common uncentred case
    // skips the matrix walk.
    Vector3 WorldCenter() const;
    virtual Vector3 localCenter() const = 0;
    // Every setter of what the volume is calls this, so the world sees it.
    void ShapeChanged();

    void OnEngineEnable() final;
    void OnEngineDisable() final;

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    bool registered_ = false;
    uint32_t registration_ = 0;  // counts registrations, so a contact knows it was broken off
    uint64_t serial_ = 0;
    int32_t proxy_ = -1;  // the world's slot for it while registered
};

}  // namespace engine
