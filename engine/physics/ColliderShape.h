#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A collider's volume in world space, with the geometry the collision world
// needs: closest points, ray hits, overlap and separation. Queries build
// their probe volumes (a sphere, a box) as shapes too, so every test goes
// through the same code.
struct ColliderShape {
    enum class Type { Sphere, Box, Capsule };

    Type type = Type::Sphere;
    Vector3 center;  // every type
    float radius = 0.0f;  // sphere, capsule
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};  // box, unit length
    Vector3 halfExtents;  // box
    Vector3 pointA, pointB;  // capsule segment ends

    static ColliderShape Sphere(Vector3 center, float radius);
    static ColliderShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
    static ColliderShape Capsule(Vector3 pointA, Vector3 pointB, float radius);

    Bounds Aabb() const;
    // The point itself when it lies inside.
    Vector3 ClosestPoint(Vector3 point) const;
    // 0 inside.
    float Distance(Vector3 point) const;
    bool Contains(Vector3 point) const { return Distance(point) <= 0.0f; }

    // A ray that starts inside the shape does not hit it, so a caster standing
    // in a volume sees past it. `direction` must be unit length.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance, Vector3& normal) const;
    // A sphere swept along a ray; shapes it already touches at the start are
    // not hit, as with rays.
    bool SphereCast(Vector3 origin, float sphereRadius, Vector3 direction, float maxDistance, float& distance,
                    Vector3& point, Vector3& normal) const;

    // Touching counts as overlapping.
    bool Overlaps(const ColliderShape& other) const;
    // How far, and along which unit direction, this shape must move to stop
    // overlapping `other`. False when they are apart.
    bool Penetration(const ColliderShape& other, Vector3& normal, float& depth) const;

    // For a box: the point in the box's own axes, relative to its centre.
    Vector3 ToLocal(Vector3 point) const;
};

}  // namespace engine
