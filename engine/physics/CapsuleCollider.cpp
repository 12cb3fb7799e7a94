/*
 * Turns a capsule's local settings and its transform into the world-space segment and radius that
 * the collision tests use.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape CapsuleCollider::WorldShape() const {
    const Transform* t = transform();
    const int along = static_cast<int>(direction_);
    const Vector3 scale = t->lossyScale();
    float radiusScale = 0.0f;
    for (int k = 0; k < 3; ++k)
        if (k != along) radiusScale = std::max(radiusScale, std::fabs(scale[k]));
    const float radius = std::fabs(radius_) * radiusScale;
    // The segment leaves out the caps: height 2 and radius 0.5 at scale 1 give 1 - 0.5 = 0.5 on
    // either side of the middle. A height below twice the radius clamps to 0, which leaves a
    // sphere.
    const float halfSegment = std::max(std::fabs(height_ * scale[along]) * 0.5f - radius, 0.0f);
    Vector3 localAxis;
    localAxis[along] = 1.0f;
    const Vector3 axis = t->rotation() * localAxis;
    const Vector3 middle = WorldCenter();
    return ColliderShape::Capsule(middle - axis * halfSegment, middle + axis * halfSegment, radius);
}

}  // namespace engine
