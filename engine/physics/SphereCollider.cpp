/*
 * Builds the world sphere from absolute values, so a mirrored scale or a negative radius still
 * gives a size of zero or more.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape SphereCollider::WorldShape() const {
    const Transform* t = transform();
    const Vector3 s = t->lossyScale();
    const float scale = Maths::Max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return ColliderShape::Sphere(WorldCenter(), std::fabs(radius_) * scale);
}

}  // namespace engine
