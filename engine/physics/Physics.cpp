/*
 * Passes physics settings and collision queries on to the current PhysicsWorld, which is looked up
 * again on every call. The overloads bring their arguments into one form on the way: an origin and
 * direction become a Ray, and overlap spheres and boxes become ColliderShape probes. Only the
 * layer function that takes names does work of its own, resolving both names before it touches the
 * collision matrix.
 */
#include "engine/physics/Physics.h"

#include <string>

#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"

namespace engine {

Vector3 Physics::gravity() { return PhysicsWorld::Current().gravity(); }
// The value goes to the world that is current at the time of the call; no copy is kept here to
// apply to another.
void Physics::setGravity(const Vector3& gravity) { PhysicsWorld::Current().setGravity(gravity); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers(); }
void Physics::setQueriesHitTriggers(bool hit) { PhysicsWorld::Current().setQueriesHitTriggers(hit); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}

void Physics::IgnoreLayerCollision(std::string_view layer1, std::string_view layer2, bool ignore) {
    const int a = Layers::NameToLayer(layer1);
    const int b = Layers::NameToLayer(layer2);
    // Both names are resolved before anything changes, so one unknown name leaves the matrix as it
    // was. A negative index marks an unknown name, and if both are unknown the message names only
    // layer1.
    if (a < 0 || b < 0) {
        Log::Error("[Physics]: no layer named '" + std::string(a < 0 ? layer1 : layer2) +
                   "'; the collision matrix is unchanged");
        return;
    }
    // Two ints select the overload above, so names and indices end in the same call.
    IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(layer1, layer2);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    // This caller wants no hit details, so null goes where the overloads with a RaycastHit pass
    // its address.
    return PhysicsWorld::Current().Raycast(Ray(origin, direction), maxDistance, layerMask, triggers, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Raycast(Ray(origin, direction), maxDistance, layerMask, triggers, &hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Raycast(ray, maxDistance, layerMask, triggers, nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Raycast(ray, maxDistance, layerMask, triggers, &hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().RaycastAll(ray, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().RaycastAll(Ray(origin, direction), maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
    // The radius comes before the direction in this signature but after the ray in the world's
    // call. It and maxDistance are both floats, so swapping them would still compile.
    return PhysicsWorld::Current().SphereCast(Ray(origin, direction), radius, maxDistance, layerMask, triggers, &hit);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                         QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().SphereCast(ray, radius, maxDistance, layerMask, triggers, &hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, uint32_t layerMask,
                                               QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().SphereCastAll(ray, radius, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    // Sphere raises a negative radius to 0, so such a query tests a single point. The result holds
    // plain pointers, which do not keep the colliders alive.
    return PhysicsWorld::Current().Overlap(ColliderShape::Sphere(position, radius), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    // Box takes the rotation before the half extents, the reverse of this signature. Sizes are
    // measured from the centre, so (1, 1, 1) covers 2 units along each axis, and negative ones act
    // like their positives.
    return PhysicsWorld::Current().Overlap(ColliderShape::Box(center, orientation, halfExtents), layerMask, triggers);
}

bool Physics::CheckSphere(const Vector3& position, float radius, uint32_t layerMask, QueryTriggerInteraction triggers) {
    // The probe is the same as in OverlapSphere, but the answer is a yes or no instead of a list.
    return PhysicsWorld::Current().CheckOverlap(ColliderShape::Sphere(position, radius), layerMask, triggers);
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                       uint32_t layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().CheckOverlap(ColliderShape::Box(center, orientation, halfExtents), layerMask,
                                                triggers);
}

}  // namespace engine
