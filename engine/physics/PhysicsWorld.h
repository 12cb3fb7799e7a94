#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Rigidbody;

// The collision world of one engine. Each physics step it moves the bodies
// and settles them on what they rest on (`Simulate`), then, once every system
// has moved its objects, works out which trigger contacts began, stayed and
// ended and tells every enabled component on both objects (`AfterSimulate`).
//
// Contacts are reported ends first, then begins and stays, each group in
// the creation order of the pair's colliders, so equal inputs give equal
// reports. A collider that is disabled, deactivated or destroyed leaves its
// contacts without an end (also while the reports of a step are going out:
// what is still queued for it is dropped); when it comes back inside a
// trigger, the contact begins again at the next step. A trigger contact needs
// no rigid body; two colliders of the same object or the same body never
// touch each other.
//
// Every collider's world volume is kept in a broad phase (a tree of boxes
// with the pairs of boxes that overlap) and brought up to date only when its
// transform, its shape or its body changes, so a query or a step costs what
// it touches rather than what the world holds.
class PhysicsWorld : public EngineSystem, private Transform::PoseListener {
public:
    static PhysicsWorld& Current();

    const Vector3& gravity() const { return gravity_; }
    void setGravity(const Vector3& gravity) { gravity_ = gravity; }
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // The collision matrix: layers that ignore each other neither touch as
    // triggers nor rest on one another. Queries go by their own masks.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool LayersCollide(int layer1, int layer2) const { return !GetIgnoreLayerCollision(layer1, layer2); }

    // Every collider taking part (enabled, on an active object), in creation
    // order: what navigation reads its walkable geometry from.
    std::vector<Collider*> Colliders() const;
    std::vector<Rigidbody*> Bodies() const;
    // Trigger contacts found at the last step (including any broken off since).
    size_t triggerContactCount() const { return contacts_.size(); }

    // Queries on the world as it stands now. Hits come nearest first (equal
    // distances in creation order); overlaps come in creation order.
    bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers,
                 RaycastHit* hit) const;
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                       QueryTriggerInteraction triggers) const;
    bool SphereCast(const Ray& ray, float radius, float maxDistance, uint32_t layerMask,
                    QueryTriggerInteraction triggers, RaycastHit* hit) const;
    std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, uint32_t layerMask,
                                          QueryTriggerInteraction triggers) const;
    std::vector<Collider*> Overlap(const ColliderShape& probe, uint32_t layerMask,
                                   QueryTriggerInteraction triggers) const;
    bool CheckOverlap(const ColliderShape& probe, uint32_t layerMask, QueryTriggerInteraction triggers) const;

    void Simulate(float fixedDeltaTime) override;
    void AfterSimulate() override;

private:
    friend class Collider;
    friend class Rigidbody;

    // A registered collider as the broad phase holds it. The volume, box,
    // body and role are those of the last refresh.
    struct Proxy {
        Collider* collider = nullptr;  // null while the slot is free
        uint64_t serial = 0;
        BroadPhase::Handle handle = nullptr;
        ColliderShape shape;
        Bounds box;
        Bounds room;  // the box the broad phase holds, around `box`
        Rigidbody* body = nullptr;
        BroadPhase::Role role = BroadPhase::Role::Scenery;
        bool stale = false;  // waits in `stale_`
    };
    struct Contact {
        Ref<Collider> first;  // the older collider
        Ref<Collider> second;
        uint64_t firstSerial;
        uint64_t secondSerial;
        uint32_t firstRegistration;
        uint32_t secondRegistration;
    };
    struct Delivery {
        Contact contact;
        int phase;  // Component::TriggerPhase
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    void OnPoseChanged(Transform& transform) override;
    // The collider's volume, box, body or role may have changed.
    void MarkStale(const Collider& collider) const;
    // Every collider on the body's object and below it.
    void MarkBodyStale(const Rigidbody& body) const;
    void Refresh(Proxy& proxy) const;
    // Brings every stale proxy up to date; queries and steps start with it.
    void Sync() const;
    // Proxies whose boxes may touch, sorted by creation order.
    void Candidates(std::vector<uint32_t>& ids) const;

    void ResolveRestingContacts();
    std::vector<Contact> FindTriggerContacts();
    std::vector<Delivery> Compare(const std::vector<Contact>& current) const;
    static bool IsIntact(const Contact& contact);
    void Deliver(const Delivery& delivery, std::vector<Ref<Component>>& listeners) const;
    bool Admits(const Collider& collider, uint32_t layerMask, QueryTriggerInteraction triggers) const;
    template <class Cast>
    std::vector<RaycastHit> CastAll(const Ray& ray, float maxDistance, float radius, uint32_t layerMask,
                                    QueryTriggerInteraction triggers, Cast cast) const;

    struct Listed {
        uint64_t serial;
        Ref<Collider> collider;
    };
    std::vector<Listed> colliders_;  // registered ones, by serial
    // The index is a cache of the colliders' state, refreshed by queries
    // that are otherwise read-only.
    mutable BroadPhase broadPhase_;
    mutable std::vector<Proxy> proxies_;
    mutable std::vector<uint32_t> stale_;
    mutable std::vector<uint32_t> movers_;  // proxies of dynamic bodies' colliders
    std::vector<uint32_t> freeProxies_;
    mutable std::vector<uint32_t> scratch_;
    std::vector<std::pair<uint32_t, uint32_t>> pairs_;
    uint64_t unregistrations_ = 0;  // a contact checked since then still stands
    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<Contact> contacts_;  // by (firstSerial, secondSerial)
    std::array<uint32_t, 32> ignoredLayers_{};
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
};

}  // namespace engine
