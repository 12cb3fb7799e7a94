/*
 * Ties a collider to its object's transform, its rigidbody and the collision world. Geometric
 * questions go to the shape that WorldShape returns, while setter changes reach the world through
 * ShapeChanged. Enabling registers the collider and disabling unregisters it.
 */
#include "engine/physics/Collider.h"

#include <atomic>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Atomic, so colliders constructed on different threads still get distinct serials.
std::atomic<uint64_t> g_nextSerial{1};
}  // namespace

Collider::Collider() : serial_(g_nextSerial++) {}

Rigidbody* Collider::attachedRigidbody() const {
    for (Transform* t = transform(); t != nullptr; t = t->parent()) {
        Rigidbody* body = t->gameObject()->GetComponent<Rigidbody>();
        // A body that is not registered is passed over and the search goes on to the parents.
        if (body != nullptr && body->isRegistered()) return body;
    }
    return nullptr;
}

Vector3 Collider::WorldCenter() const {
    const Vector3 local = localCenter();
    const Transform* t = transform();
    return local.x == 0.0f && local.y == 0.0f && local.z == 0.0f ? t->position() : t->TransformPoint(local);
}

Bounds Collider::bounds() const { return WorldShape().Aabb(); }

Vector3 Collider::ClosestPoint(Vector3 position) const { return WorldShape().ClosestPoint(position); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!registered_ || ray.direction.sqrMagnitude() == 0.0f) return false;
    float distance = 0.0f;
    Vector3 normal;
    if (!WorldShape().Raycast(ray.origin, ray.direction, maxDistance, distance, normal)) return false;
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    hit.collider = Ref<Collider>(const_cast<Collider*>(this));
    return true;
}

void Collider::ShapeChanged() {
    // Without a slot in the world there is nothing to mark stale.
    if (proxy_ < 0) return;
    if (PhysicsWorld* world = Engine::Current().FindSystem<PhysicsWorld>()) world->MarkStale(*this);
}

void Collider::OnEngineEnable() { Engine::Current().GetSystem<PhysicsWorld>().Register(*this); }

void Collider::OnEngineDisable() {
    // The lookup may give null, so registered_ is cleared below even when no world is left to
    // tell.
    if (PhysicsWorld* world = Engine::Current().FindSystem<PhysicsWorld>()) world->Unregister(*this);
    registered_ = false;
}

}  // namespace engine
