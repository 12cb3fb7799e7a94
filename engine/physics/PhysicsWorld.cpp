#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// How much of the sliding speed a resting contact takes away for each unit
// of speed it stops along the normal, and how much spin it takes per step:
// enough for debris to settle instead of skating or spinning on the ground.
constexpr float kFriction = 0.6f;
constexpr float kContactSpinDamping = 0.8f;

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

uint32_t LayerBit(int layer) { return ValidLayer(layer) ? 1u << layer : 0u; }

bool IsDynamicAndAwake(const Rigidbody* body) { return body != nullptr && !body->isKinematic() && !body->IsSleeping(); }

// Static colliders and kinematic bodies hold others up; nothing holds them.
bool IsImmovable(const Rigidbody* body) { return body == nullptr || body->isKinematic(); }

bool BoxesOverlapYZ(const Bounds& a, const Bounds& b) {
    const Vector3 amin = a.min(), amax = a.max(), bmin = b.min(), bmax = b.max();
    return amin.y <= bmax.y && bmin.y <= amax.y && amin.z <= bmax.z && bmin.z <= amax.z;
}

bool ValidCast(const Ray& ray, float maxDistance) {
    return ray.direction.sqrMagnitude() > 0.0f && maxDistance >= 0.0f && !std::isnan(maxDistance);
}

void SortByDistance(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().GetSystem<PhysicsWorld>(); }

// ---------------------------------------------------------------- settings

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("[Physics]: cannot change the collision of layers " + std::to_string(layer1) + " and " +
                   std::to_string(layer2) + ": layers go from 0 to 31");
        return;
    }
    auto set = [ignore](uint32_t& row, int bit) { row = ignore ? (row | (1u << bit)) : (row & ~(1u << bit)); };
    set(ignoredLayers_[static_cast<size_t>(layer1)], layer2);
    set(ignoredLayers_[static_cast<size_t>(layer2)], layer1);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (ignoredLayers_[static_cast<size_t>(layer1)] & (1u << layer2)) != 0;
}

// ---------------------------------------------------------------- registry

void PhysicsWorld::Register(Collider& collider) {
    if (collider.registered_) return;
    collider.registered_ = true;
    ++collider.registration_;
    auto at = std::lower_bound(colliders_.begin(), colliders_.end(), collider.serial_,
                               [](const Listed& listed, uint64_t serial) { return listed.serial < serial; });
    if (at != colliders_.end() && at->serial == collider.serial_) return;
    colliders_.insert(at, Listed{collider.serial_, Ref<Collider>(&collider)});
}

void PhysicsWorld::Unregister(Collider& collider) {
    collider.registered_ = false;
    auto at = std::lower_bound(colliders_.begin(), colliders_.end(), collider.serial_,
                               [](const Listed& listed, uint64_t serial) { return listed.serial < serial; });
    if (at != colliders_.end() && at->serial == collider.serial_) colliders_.erase(at);
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.registered_) return;
    body.registered_ = true;
    bodies_.emplace_back(&body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    body.registered_ = false;
    const ObjectHandle handle = body.handle();
    std::erase_if(bodies_, [&](const Ref<Rigidbody>& r) { return r.handle() == handle; });
}

std::vector<Collider*> PhysicsWorld::Colliders() const {
    std::vector<Collider*> out;
    out.reserve(colliders_.size());
    for (const Listed& listed : colliders_)
        if (Collider* c = listed.collider.get(); c != nullptr && c->registered_) out.push_back(c);
    return out;
}

std::vector<Rigidbody*> PhysicsWorld::Bodies() const {
    std::vector<Rigidbody*> out;
    for (const Ref<Rigidbody>& ref : bodies_)
        if (Rigidbody* b = ref.get(); b != nullptr && b->registered_) out.push_back(b);
    return out;
}

// ---------------------------------------------------------------- step

std::vector<PhysicsWorld::Entry> PhysicsWorld::BuildEntries() const {
    std::unordered_map<const GameObject*, Rigidbody*> bodyOf;
    for (Rigidbody* body : Bodies()) bodyOf.emplace(body->gameObject(), body);
    std::vector<Entry> entries;
    entries.reserve(colliders_.size());
    for (Collider* c : Colliders()) {
        Rigidbody* body = nullptr;
        if (!bodyOf.empty()) {
            for (const Transform* t = c->transform(); t != nullptr && body == nullptr; t = t->parent()) {
                auto found = bodyOf.find(t->gameObject());
                if (found != bodyOf.end()) body = found->second;
            }
        }
        ColliderShape shape = c->WorldShape();
        const Bounds box = shape.Aabb();
        entries.push_back(Entry{c, shape, box, body, c->gameObject(), c->gameObject()->layer(), c->isTrigger()});
    }
    return entries;
}

// Sweep and prune along x: only pairs whose boxes meet on x are looked at,
// and only pairs with at least one `central` entry (a trigger, a moving body),
// which is what keeps a step cheap in a world of mostly static scenery.
template <class Central, class Accept, class Visit>
void PhysicsWorld::ForEachOverlappingPair(const std::vector<Entry>& entries, Central central, Accept accept,
                                          Visit visit) {
    const size_t count = entries.size();
    std::vector<float> minX(count), maxX(count);
    std::vector<char> isCentral(count);
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i) {
        minX[i] = entries[i].box.center.x - entries[i].box.extents.x;
        maxX[i] = entries[i].box.center.x + entries[i].box.extents.x;
        isCentral[i] = central(entries[i]) ? 1 : 0;
        order[i] = i;
    }
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return minX[a] != minX[b] ? minX[a] < minX[b] : a < b; });
    std::vector<size_t> centralOpen;
    std::vector<size_t> otherOpen;
    auto sweep = [&](std::vector<size_t>& open, size_t next) {
        const float start = minX[next];
        std::erase_if(open, [&](size_t a) { return maxX[a] < start; });
        for (size_t a : open) {
            const Entry& first = entries[a];
            const Entry& second = entries[next];
            if (!BoxesOverlapYZ(first.box, second.box) || !accept(first, second)) continue;
            if (!first.shape.Overlaps(second.shape)) continue;
            if (a < next)
                visit(a, next);
            else
                visit(next, a);
        }
    };
    for (size_t i : order) {
        sweep(centralOpen, i);
        if (isCentral[i]) {
            sweep(otherOpen, i);
            centralOpen.push_back(i);
        } else {
            // Old entries that are not central can only matter to central ones.
            std::erase_if(otherOpen, [&](size_t a) { return maxX[a] < minX[i]; });
            otherOpen.push_back(i);
        }
    }
}

void PhysicsWorld::Simulate(float fixedDeltaTime) {
    bool anyAwake = false;
    for (Rigidbody* body : Bodies()) {
        body->ApplyPendingMoves();
        if (body->isKinematic() || body->IsSleeping()) continue;
        body->Integrate(fixedDeltaTime, gravity_);
        anyAwake = true;
    }
    if (!anyAwake) return;
    ResolveRestingContacts();
    for (Rigidbody* body : Bodies())
        if (IsDynamicAndAwake(body)) body->UpdateSleep();
}

// Pushes each moving body out of the static colliders it sank into and takes
// away the speed it had into them: no bounce, some friction. Bodies do not
// turn on contact; their spin dies down instead.
void PhysicsWorld::ResolveRestingContacts() {
    const std::vector<Entry> entries = BuildEntries();
    struct Touch {
        size_t moving;
        size_t holding;
    };
    std::vector<Touch> touches;
    ForEachOverlappingPair(
        entries, [](const Entry& e) { return !e.trigger && IsDynamicAndAwake(e.body); },
        [&](const Entry& a, const Entry& b) {
            if (a.trigger || b.trigger || a.body == b.body) return false;
            const bool aMoves = IsDynamicAndAwake(a.body) && IsImmovable(b.body);
            const bool bMoves = IsDynamicAndAwake(b.body) && IsImmovable(a.body);
            return (aMoves || bMoves) && LayersCollide(a.layer, b.layer);
        },
        [&](size_t a, size_t b) {
            if (IsDynamicAndAwake(entries[a].body))
                touches.push_back({a, b});
            else
                touches.push_back({b, a});
        });
    std::sort(touches.begin(), touches.end(), [&](const Touch& x, const Touch& y) {
        const uint64_t mx = entries[x.moving].collider->serial(), my = entries[y.moving].collider->serial();
        if (mx != my) return mx < my;
        return entries[x.holding].collider->serial() < entries[y.holding].collider->serial();
    });
    for (const Touch& touch : touches) {
        const Entry& moving = entries[touch.moving];
        Rigidbody& body = *moving.body;
        // Earlier contacts may have moved the body already.
        Vector3 normal;
        float depth = 0.0f;
        if (!moving.collider->WorldShape().Penetration(entries[touch.holding].shape, normal, depth)) continue;
        Transform* t = body.transform();
        if (depth > 0.0f) t->setPosition(t->position() + normal * depth);
        Vector3 v = body.velocity_;
        const float into = Vector3::Dot(v, normal);
        if (into < 0.0f) {
            v -= normal * into;
            const Vector3 sliding = v - normal * Vector3::Dot(v, normal);
            const float speed = sliding.magnitude();
            const float grip = -into * kFriction;
            v -= speed <= grip ? sliding : sliding * (grip / speed);
        }
        body.velocity_ = v;
        body.angularVelocity_ *= kContactSpinDamping;
    }
}

void PhysicsWorld::AfterSimulate() {
    std::vector<Contact> current = FindTriggerContacts();
    const std::vector<Delivery> deliveries = Compare(current);
    contacts_ = std::move(current);
    for (const Delivery& delivery : deliveries) Deliver(delivery);
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindTriggerContacts() const {
    std::vector<Contact> found;
    bool anyTrigger = false;
    for (const Listed& listed : colliders_)
        if (const Collider* c = listed.collider.get(); c != nullptr && c->isTrigger()) {
            anyTrigger = true;
            break;
        }
    if (!anyTrigger) return found;
    const std::vector<Entry> entries = BuildEntries();
    ForEachOverlappingPair(
        entries, [](const Entry& e) { return e.trigger; },
        [&](const Entry& a, const Entry& b) {
            if (!a.trigger && !b.trigger) return false;
            if (a.object == b.object || (a.body != nullptr && a.body == b.body)) return false;
            return LayersCollide(a.layer, b.layer);
        },
        [&](size_t a, size_t b) {
            Collider* first = entries[a].collider;
            Collider* second = entries[b].collider;
            if (first->serial() > second->serial()) std::swap(first, second);
            found.push_back(Contact{Ref<Collider>(first), Ref<Collider>(second), first->serial(), second->serial(),
                                    first->registration_, second->registration_});
        });
    std::sort(found.begin(), found.end(), [](const Contact& x, const Contact& y) {
        return x.firstSerial != y.firstSerial ? x.firstSerial < y.firstSerial : x.secondSerial < y.secondSerial;
    });
    return found;
}

// Both lists are sorted by the pair's serials, so one merge pass tells new,
// lasting and finished contacts apart.
std::vector<PhysicsWorld::Delivery> PhysicsWorld::Compare(const std::vector<Contact>& current) const {
    using Phase = Component::TriggerPhase;
    std::vector<Delivery> ends;
    std::vector<Delivery> rest;
    auto key = [](const Contact& c) { return std::pair(c.firstSerial, c.secondSerial); };
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < current.size()) {
        if (j == current.size() || (i < contacts_.size() && key(contacts_[i]) < key(current[j]))) {
            // Gone. Only a contact whose colliders are still the same
            // registrations ends; one broken off by switching off goes quietly.
            if (IsIntact(contacts_[i])) ends.push_back({contacts_[i], static_cast<int>(Phase::End)});
            ++i;
        } else if (i == contacts_.size() || key(current[j]) < key(contacts_[i])) {
            rest.push_back({current[j], static_cast<int>(Phase::Begin)});
            ++j;
        } else {
            const Contact& before = contacts_[i];
            const Contact& now = current[j];
            const bool same = before.firstRegistration == now.firstRegistration &&
                before.secondRegistration == now.secondRegistration;
            rest.push_back({now, static_cast<int>(same ? Phase::Stay : Phase::Begin)});
            ++i;
            ++j;
        }
    }
    ends.insert(ends.end(), rest.begin(), rest.end());
    return ends;
}

bool PhysicsWorld::IsIntact(const Contact& contact) {
    const Collider* first = contact.first.get();
    const Collider* second = contact.second.get();
    return first != nullptr && second != nullptr && first->registered_ && second->registered_ &&
        first->registration_ == contact.firstRegistration && second->registration_ == contact.secondRegistration;
}

void PhysicsWorld::Deliver(const Delivery& delivery) {
    const auto phase = static_cast<Component::TriggerPhase>(delivery.phase);
    const Contact& contact = delivery.contact;
    // Handlers may switch either collider off, destroy objects or add
    // components: every call re-checks that the contact still stands and
    // walks a copy of the component list.
    auto tell = [&](const Ref<Collider>& self, const Ref<Collider>& other) {
        if (!IsIntact(contact)) return;
        const auto& owned = self->gameObject()->components();
        std::vector<Ref<Component>> listeners;
        listeners.reserve(owned.size());
        for (const auto& c : owned) listeners.emplace_back(c.get());
        for (const Ref<Component>& ref : listeners) {
            if (!IsIntact(contact)) return;
            Component* c = ref.get();
            if (c != nullptr && c->isActiveAndEnabled()) c->DeliverTrigger(phase, *other);
        }
    };
    tell(contact.first, contact.second);
    tell(contact.second, contact.first);
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Admits(const Collider& collider, uint32_t layerMask, QueryTriggerInteraction triggers) const {
    if (!collider.registered_ || (LayerBit(collider.gameObject()->layer()) & layerMask) == 0) return false;
    if (!collider.isTrigger()) return true;
    switch (triggers) {
    case QueryTriggerInteraction::Ignore:
        return false;
    case QueryTriggerInteraction::Collide:
        return true;
    case QueryTriggerInteraction::UseGlobal:
        break;
    }
    return queriesHitTriggers_;
}

template <class Cast>
std::vector<RaycastHit> PhysicsWorld::CastAll(uint32_t layerMask, QueryTriggerInteraction triggers, Cast cast) const {
    std::vector<RaycastHit> hits;
    for (Collider* c : Colliders()) {
        if (!Admits(*c, layerMask, triggers)) continue;
        RaycastHit hit;
        if (cast(c->WorldShape(), hit)) {
            hit.collider = Ref<Collider>(c);
            hits.push_back(hit);
        }
    }
    SortByDistance(hits);
    return hits;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) const {
    if (!ValidCast(ray, maxDistance)) return {};
    return CastAll(layerMask, triggers, [&](const ColliderShape& shape, RaycastHit& hit) {
        if (!shape.Raycast(ray.origin, ray.direction, maxDistance, hit.distance, hit.normal)) return false;
        hit.point = ray.GetPoint(hit.distance);
        return true;
    });
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers,
                           RaycastHit* hit) const {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    if (hit != nullptr) *hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance, uint32_t layerMask,
                                                    QueryTriggerInteraction triggers) const {
    if (!ValidCast(ray, maxDistance) || !(radius >= 0.0f)) return {};
    return CastAll(layerMask, triggers, [&](const ColliderShape& shape, RaycastHit& hit) {
        return shape.SphereCast(ray.origin, radius, ray.direction, maxDistance, hit.distance, hit.point, hit.normal);
    });
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance, uint32_t layerMask,
                              QueryTriggerInteraction triggers, RaycastHit* hit) const {
    std::vector<RaycastHit> hits = SphereCastAll(ray, radius, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    if (hit != nullptr) *hit = hits.front();
    return true;
}

std::vector<Collider*> PhysicsWorld::Overlap(const ColliderShape& probe, uint32_t layerMask,
                                             QueryTriggerInteraction triggers) const {
    std::vector<Collider*> out;
    const Bounds area = probe.Aabb();
    for (Collider* c : Colliders()) {
        if (!Admits(*c, layerMask, triggers)) continue;
        const ColliderShape shape = c->WorldShape();
        if (shape.Aabb().Intersects(area) && shape.Overlaps(probe)) out.push_back(c);
    }
    return out;
}

bool PhysicsWorld::CheckOverlap(const ColliderShape& probe, uint32_t layerMask,
                                QueryTriggerInteraction triggers) const {
    const Bounds area = probe.Aabb();
    for (Collider* c : Colliders()) {
        if (!Admits(*c, layerMask, triggers)) continue;
        const ColliderShape shape = c->WorldShape();
        if (shape.Aabb().Intersects(area) && shape.Overlaps(probe)) return true;
    }
    return false;
}

}  // namespace engine
