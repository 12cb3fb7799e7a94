#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray or sphere cast struck.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;

    // The struck collider's body (its own or a parent's) and transform; null
    // when the collider is gone.
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine
