/*
 * Declares the static entry points through which game code sets up collisions and asks what a ray,
 * a swept sphere or a still volume meets. The class has only static members, so no object needs to
 * be built. Overloads of a query differ in how the ray is given and in whether hit details come
 * back. Casts and the two yes-or-no checks leave out one layer by default, while the overlap
 * queries take in all layers.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Maths.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// A forward declaration is enough because only pointers to colliders appear below; code that looks
// inside one must include its full definition.
class Collider;

// The collision world of the current engine, as game code reaches it.
// Directions need not be unit length; a zero direction finds nothing. Layer
// masks hold one bit per layer (see `Layers::GetMask`).
class Physics {
public:
    // With all 32 bits set, layers 0 to 31 pass. `OverlapSphere` and `OverlapBox` use it by
    // default, so they can return a collider on layer 2 that `CheckSphere` or `CheckBox` with
    // default arguments passes over.
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    // Bit n stands for layer n, so this is the mask value 4 for layer 2, not a layer number.
    static constexpr uint32_t IgnoreRaycastLayer = 1u << 2;
    // Clears bit 2 alone, giving 0xFFFFFFFB. A mask passed by the caller replaces this default
    // instead of adding to it, so layer 2 is found again if its bit is set there.
    static constexpr uint32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr float Infinity = Maths::Infinity;

    static Vector3 gravity();
    static void setGravity(const Vector3& gravity);
    // Decides only for queries called with `UseGlobal`; `Ignore` and `Collide` settle the matter
    // for a single call.
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);

    // Passing false for `ignore` lets the two layers collide again.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    // By layer name; unknown names are logged and change nothing.
    static void IgnoreLayerCollision(std::string_view layer1, std::string_view layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The third argument selects the overload: a float is a distance, a `RaycastHit` variable
    // receives the result. Read `hit` only after a return of true.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              uint32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Infinity, uint32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // A sphere of `radius` swept from `origin`; colliders it already touches
    // at the start are not reported.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, uint32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // `radius` comes right after the ray. In `SphereCastAll` the radius and the distance are
    // neighbouring floats, so swapping them still compiles.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Infinity,
                           uint32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Infinity,
                                                 uint32_t layerMask = DefaultRaycastLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders touching the volume, in creation order.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, uint32_t layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Half extents run from the centre to a face: (1, 1, 1) describes a cube two units wide. The
    // pointers returned do not own their colliders, so don't keep them beyond the colliders'
    // lives.
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion::identity(),
                                             uint32_t layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Gives only a yes or no, which spares building a list when the colliders themselves don't
    // matter.
    static bool CheckSphere(const Vector3& position, float radius, uint32_t layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckBox(const Vector3& center, const Vector3& halfExtents,
                         const Quaternion& orientation = Quaternion::identity(),
                         uint32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
