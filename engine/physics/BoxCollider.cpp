/*
 * Builds a collider's world-space box, halving the scaled size to get half extents from full
 * widths.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

ColliderShape BoxCollider::WorldShape() const {
    const Transform* t = transform();
    return ColliderShape::Box(WorldCenter(), t->rotation(), Vector3::Scale(size_, t->lossyScale()) * 0.5f);
}

}  // namespace engine
