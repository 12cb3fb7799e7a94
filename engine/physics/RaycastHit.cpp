/*
 * Looks the collider up through its `Ref` on each call, so an old hit gives null instead of a
 * dangling pointer.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider.get();
    return c != nullptr ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* c = collider.get();
    return c != nullptr ? c->transform() : nullptr;
}

}  // namespace engine
