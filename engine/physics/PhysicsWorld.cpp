/*
 * Keeps the registered colliders and bodies, mirrors each collider as a proxy in a broad phase
 * tree, and answers queries, holds up resting bodies and reports trigger contacts from those
 * proxies. A pose change only marks a proxy stale; `Sync` must run before the tree or a proxy's
 * cached shape is read. `Simulate` moves bodies and resolves contacts, then `AfterSimulate`
 * compares the trigger contacts with those of the step before and calls the handlers. Tree lookups
 * share one scratch list, so none may start while another still walks its results.
 */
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
// This is the share of spin kept, applied for each contact handled: a body touching two colliders
// keeps 0.8 * 0.8 = 0.64 of it.
constexpr float kContactSpinDamping = 0.8f;

// Layers index `ignoredLayers_` and serve as shift counts on 32-bit masks; a shift by 32 or more,
// or by a negative count, is undefined.
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

// A layer out of range gets no bit, so no mask can admit it, not even one with all bits set.
uint32_t LayerBit(int layer) { return ValidLayer(layer) ? 1u << layer : 0u; }

// Null is a normal argument here: it stands for a collider without a registered body.
bool IsDynamicAndAwake(const Rigidbody* body) { return body != nullptr && !body->isKinematic() && !body->IsSleeping(); }

// Static colliders and kinematic bodies hold others up; nothing holds them.
bool IsImmovable(const Rigidbody* body) { return body == nullptr || body->isKinematic(); }

// Touching boxes overlap.
bool BoxesOverlap(const Bounds& a, const Bounds& b) {
    // A gap on a single axis is enough to part the boxes, so all three axes must overlap.
    const Vector3 amin = a.min(), amax = a.max(), bmin = b.min(), bmax = b.max();
    return amin.x <= bmax.x && bmin.x <= amax.x && amin.y <= bmax.y && bmin.y <= amax.y && amin.z <= bmax.z &&
        bmin.z <= amax.z;
}

// A NaN direction fails too, because comparing NaN with zero is false. A distance of zero or
// infinity passes.
bool ValidCast(const Ray& ray, float maxDistance) {
    return ray.direction.sqrMagnitude() > 0.0f && maxDistance >= 0.0f && !std::isnan(maxDistance);
}

// The stable sort keeps hits at equal distance in the order they came in, which `CastAll` has made
// the serial order.
void SortByDistance(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().GetSystem<PhysicsWorld>(); }

// ---------------------------------------------------------------- settings

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Both layers are checked before either row is written, so a bad argument cannot leave the
    // table half changed.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("[Physics]: cannot change the collision of layers " + std::to_string(layer1) + " and " +
                   std::to_string(layer2) + ": layers go from 0 to 31");
        return;
    }
    // The table is kept symmetric: for layers 3 and 5, row 3 gets bit 5 and row 5 gets bit 3. That
    // is why a lookup needs to read only one row.
    auto set = [ignore](uint32_t& row, int bit) { row = ignore ? (row | (1u << bit)) : (row & ~(1u << bit)); };
    set(ignoredLayers_[static_cast<size_t>(layer1)], layer2);
    set(ignoredLayers_[static_cast<size_t>(layer2)], layer1);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    // A layer out of range counts as not ignored, and the shift below is never reached with it.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (ignoredLayers_[static_cast<size_t>(layer1)] & (1u << layer2)) != 0;
}

// ---------------------------------------------------------------- registry

void PhysicsWorld::Register(Collider& collider) {
    // A repeated call must not raise the registration number, or contacts still in progress would
    // look broken off.
    if (collider.registered_) return;
    collider.registered_ = true;
    // Each stay in the world gets its own number. `IsIntact` and `Compare` use it to notice a
    // collider that left and came back between two steps.
    ++collider.registration_;
    // The list stays sorted by serial, which this binary search and the one in `Unregister` depend
    // on.
    auto at = std::lower_bound(colliders_.begin(), colliders_.end(), collider.serial_,
                               [](const Listed& listed, uint64_t serial) { return listed.serial < serial; });
    if (at == colliders_.end() || at->serial != collider.serial_)
        colliders_.insert(at, Listed{collider.serial_, Ref<Collider>(&collider)});
    if (collider.proxy_ >= 0) return;
    uint32_t slot = 0;
    // Slots are reused and the vector never shrinks, so the indices held by the tree, `movers_`
    // and `stale_` keep their places. Growing may move the proxies in memory, so the reference is
    // taken only afterwards.
    if (freeProxies_.empty()) {
        slot = static_cast<uint32_t>(proxies_.size());
        proxies_.emplace_back();
    } else {
        slot = freeProxies_.back();
        freeProxies_.pop_back();
    }
    collider.proxy_ = static_cast<int32_t>(slot);
    Proxy& proxy = proxies_[slot];
    proxy = Proxy{};
    proxy.collider = &collider;
    proxy.serial = collider.serial_;
    // Puts the proxy into the tree at once, without a detour through the stale list.
    Refresh(proxy);
    collider.transform()->SetPoseListener(this);
}

void PhysicsWorld::Unregister(Collider& collider) {
    // Counts only real departures. `Deliver` watches this number to learn cheaply when a contact
    // needs checking again.
    if (collider.registered_) ++unregistrations_;
    collider.registered_ = false;
    auto at = std::lower_bound(colliders_.begin(), colliders_.end(), collider.serial_,
                               [](const Listed& listed, uint64_t serial) { return listed.serial < serial; });
    if (at != colliders_.end() && at->serial == collider.serial_) colliders_.erase(at);
    if (collider.proxy_ < 0) return;
    const auto slot = static_cast<uint32_t>(collider.proxy_);
    collider.proxy_ = -1;
    Proxy& proxy = proxies_[slot];
    // The tree entry has to go before the proxy is reset, as the reset drops the only handle to it
    // kept here.
    if (proxy.handle != nullptr) broadPhase_.Remove(proxy.handle);
    if (proxy.role == BroadPhase::Role::Mover) std::erase(movers_, slot);
    // `stale_` may still name this slot. Clearing the collider makes `Sync` pass over it, unless
    // the slot has a new owner by then.
    proxy = Proxy{};
    freeProxies_.push_back(slot);
    // The transform stops reporting once no collider of its object is left.
    Transform* t = collider.transform();
    // This collider's own `proxy_` is already -1, so only other colliders of the object can keep
    // the listener in place.
    for (const auto& component : collider.gameObject()->components())
        if (const auto* other = dynamic_cast<const Collider*>(component.get()); other != nullptr && other->proxy_ >= 0)
            return;
    // A listener set by someone else is left alone.
    if (t->poseListener() == this) t->SetPoseListener(nullptr);
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.registered_) return;
    body.registered_ = true;
    bodies_.emplace_back(&body);
    // Colliders on or below the body may now belong to it; they are looked up again at the next
    // `Sync`, not here.
    MarkBodyStale(body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    const bool was = body.registered_;
    body.registered_ = false;
    const ObjectHandle handle = body.handle();
    std::erase_if(bodies_, [&](const Ref<Rigidbody>& r) { return r.handle() == handle; });
    // Proxies hold plain pointers to their body, so those that pointed here must be resolved again
    // before they are next used.
    if (was) MarkBodyStale(body);
}

// ---------------------------------------------------------------- index

void PhysicsWorld::OnPoseChanged(Transform& transform) {
    for (const auto& component : transform.gameObject()->components())
        if (const auto* collider = dynamic_cast<const Collider*>(component.get())) MarkStale(*collider);
}

// Costs a flag and a list entry, so a collider moved ten times between two queries is still
// refreshed once. It is const because proxies and the stale list are caches that const queries
// also bring up to date.
void PhysicsWorld::MarkStale(const Collider& collider) const {
    if (collider.proxy_ < 0) return;
    const auto slot = static_cast<uint32_t>(collider.proxy_);
    Proxy& proxy = proxies_[slot];
    if (proxy.collider != &collider || proxy.stale) return;
    proxy.stale = true;
    stale_.push_back(slot);
}

// `BodyOf` searches upwards from a collider, so a change to a body can affect its whole subtree,
// which is walked here with an explicit stack. Colliders below that have a nearer body are marked
// too; refreshing them just finds that body again.
void PhysicsWorld::MarkBodyStale(const Rigidbody& body) const {
    std::vector<const Transform*> pending{body.transform()};
    while (!pending.empty()) {
        const Transform* t = pending.back();
        pending.pop_back();
        for (const auto& component : t->gameObject()->components())
            if (const auto* collider = dynamic_cast<const Collider*>(component.get())) MarkStale(*collider);
        for (int i = 0; i < t->childCount(); ++i) pending.push_back(t->GetChild(i));
    }
}

namespace {

// The nearest registered body on the collider's object or above it.
Rigidbody* BodyOf(const Collider& collider) {
    // The search starts at the collider's own object, so a body there wins over one on a parent.
    // An unregistered body is skipped and the next one above takes its place.
    for (const Transform* t = collider.transform(); t != nullptr; t = t->parent())
        for (const auto& component : t->gameObject()->components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body != nullptr && body->isRegistered())
                return body;
    return nullptr;
}

// How far a moving collider may go before its box in the tree is moved.
constexpr float kRoomToMove = 0.5f;

bool Encloses(const Bounds& outer, const Bounds& inner) {
    const Vector3 omin = outer.min(), omax = outer.max(), imin = inner.min(), imax = inner.max();
    return omin.x <= imin.x && omin.y <= imin.y && omin.z <= imin.z && imax.x <= omax.x && imax.y <= omax.y &&
        imax.z <= omax.z;
}

// Extents are half sizes, so a cube with extents of 0.5 gets 1.0 and can shift half a unit along
// each axis before it leaves its room.
Bounds WithRoom(const Bounds& box) {
    Bounds grown = box;
    grown.extents += Vector3(kRoomToMove, kRoomToMove, kRoomToMove);
    return grown;
}

// The trigger test comes first: a trigger on a dynamic body is a sensor, so it never enters
// `movers_` and is not pushed out of scenery.
BroadPhase::Role RoleOf(const Collider& collider, const Rigidbody* body) {
    if (collider.isTrigger()) return BroadPhase::Role::Sensor;
    return body != nullptr && !body->isKinematic() ? BroadPhase::Role::Mover : BroadPhase::Role::Scenery;
}

}  // namespace

void PhysicsWorld::Refresh(Proxy& proxy) const {
    // The slot is worked out from the address, so the argument must be an element of `proxies_`,
    // not a copy.
    const auto slot = static_cast<uint32_t>(&proxy - proxies_.data());
    proxy.stale = false;
    proxy.shape = proxy.collider->WorldShape();
    proxy.box = proxy.shape.Aabb();
    proxy.body = BodyOf(*proxy.collider);
    const BroadPhase::Role role = RoleOf(*proxy.collider, proxy.body);
    if (proxy.handle != nullptr && role == proxy.role) {
        // Something that moves gets room to move in, so the tree changes
        // only when it leaves that room; every answer of the tree is checked
        // against `box`. Telling the tree of the unchanged room is cheap, and
        // keeps a mover among the boxes the tree expects to move.
        if (!Encloses(proxy.room, proxy.box)) proxy.room = WithRoom(proxy.box);
        broadPhase_.Move(proxy.handle, proxy.room);
        return;
    }
    // A new role meets other partners: the proxy goes in anew.
    if (proxy.handle != nullptr) broadPhase_.Remove(proxy.handle);
    if (proxy.role == BroadPhase::Role::Mover && proxy.handle != nullptr) std::erase(movers_, slot);
    if (role == BroadPhase::Role::Mover) movers_.push_back(slot);
    proxy.role = role;
    // A new entry starts with a tight box. Room is added only once the collider moves out of it,
    // so things that stay put do not widen the tree's answers.
    proxy.room = proxy.box;
    proxy.handle = broadPhase_.Add(proxy.room, role, slot);
}

void PhysicsWorld::Sync() const {
    // Refreshing computes world poses, which reports nothing new; still,
    // walk by index in case the list grows.
    for (size_t i = 0; i < stale_.size(); ++i) {
        Proxy& proxy = proxies_[stale_[i]];
        // A slot can be listed twice if it was freed and taken again while stale. The first visit
        // clears the flag, so the second does nothing.
        if (proxy.collider != nullptr && proxy.stale) Refresh(proxy);
    }
    stale_.clear();
}

// Puts the ids the tree found in serial order, so results do not depend on how the tree happens to
// be laid out.
void PhysicsWorld::Candidates(std::vector<uint32_t>& ids) const {
    std::sort(ids.begin(), ids.end(),
              [this](uint32_t a, uint32_t b) { return proxies_[a].serial < proxies_[b].serial; });
}

std::vector<Collider*> PhysicsWorld::Colliders() const {
    std::vector<Collider*> out;
    out.reserve(colliders_.size());
    // Colliders that were destroyed or have left the world are skipped, so the result can be
    // shorter than the list.
    for (const Listed& listed : colliders_)
        if (Collider* c = listed.collider.get(); c != nullptr && c->registered_) out.push_back(c);
    return out;
}

// Returns a separate list, so `Simulate` can walk it even if `bodies_` changes meanwhile.
std::vector<Rigidbody*> PhysicsWorld::Bodies() const {
    std::vector<Rigidbody*> out;
    for (const Ref<Rigidbody>& ref : bodies_)
        if (Rigidbody* b = ref.get(); b != nullptr && b->registered_) out.push_back(b);
    return out;
}

// ---------------------------------------------------------------- step

void PhysicsWorld::Simulate(float fixedDeltaTime) {
    bool anyAwake = false;
    for (Rigidbody* body : Bodies()) {
        // Pending moves are applied to kinematic and sleeping bodies too, which is why this stands
        // before the test that skips them.
        body->ApplyPendingMoves();
        if (body->isKinematic() || body->IsSleeping()) continue;
        body->Integrate(fixedDeltaTime, gravity_);
        anyAwake = true;
    }
    // Contacts are resolved only for awake bodies, so there is nothing left to do. `AfterSimulate`
    // does its own `Sync` for the moves applied above.
    if (!anyAwake) return;
    ResolveRestingContacts();
    // Sleep is judged after the contacts, so a body at rest is measured without the speed that
    // gravity had just given it into the ground.
    for (Rigidbody* body : Bodies())
        if (IsDynamicAndAwake(body)) body->UpdateSleep();
}

// Pushes each moving body out of the static colliders it sank into and takes
// away the speed it had into them: no bounce, some friction. Bodies do not
// turn on contact; their spin dies down instead.
void PhysicsWorld::ResolveRestingContacts() {
    // The bodies have just moved; without this the tree and the boxes would show where they were
    // before the step.
    Sync();
    struct Touch {
        uint32_t moving;
        uint32_t holding;
    };
    std::vector<Touch> touches;
    std::vector<uint32_t>& nearby = scratch_;
    for (uint32_t m : movers_) {
        const Proxy& moving = proxies_[m];
        // Also covers a missing body, so `moving.body` can be dereferenced for each touch recorded
        // below.
        if (!IsDynamicAndAwake(moving.body)) continue;
        nearby.clear();
        broadPhase_.QueryBox(moving.box, nearby);
        for (uint32_t h : nearby) {
            const Proxy& holding = proxies_[h];
            // Movers are not pushed out of each other, nor out of triggers. The role dates from
            // the last refresh, while the second test asks the body for its present state.
            if (holding.role != BroadPhase::Role::Scenery || !IsImmovable(holding.body)) continue;
            if (!LayersCollide(moving.collider->gameObject()->layer(), holding.collider->gameObject()->layer()))
                continue;
            // The tree compares roomy boxes, so its answers may be half a unit off. The tight
            // boxes are tried before the costlier shape test.
            if (!BoxesOverlap(moving.box, holding.box) || !moving.shape.Overlaps(holding.shape)) continue;
            touches.push_back({m, h});
        }
    }
    // Each push changes where the next one starts, so the order affects the outcome. Sorting by
    // serial makes it repeatable whatever order the tree answers in.
    std::sort(touches.begin(), touches.end(), [&](const Touch& x, const Touch& y) {
        const uint64_t mx = proxies_[x.moving].collider->serial(), my = proxies_[y.moving].collider->serial();
        if (mx != my) return mx < my;
        return proxies_[x.holding].collider->serial() < proxies_[y.holding].collider->serial();
    });
    for (const Touch& touch : touches) {
        const Proxy& moving = proxies_[touch.moving];
        Rigidbody& body = *moving.body;
        // Earlier contacts may have moved the body already.
        Vector3 normal;
        float depth = 0.0f;
        // The moving shape is computed anew, while the holding one comes from the `Sync` above. If
        // an earlier push already freed the body, this contact is dropped, so two floor tiles side
        // by side do not lift it twice.
        if (!moving.collider->WorldShape().Penetration(proxies_[touch.holding].shape, normal, depth)) continue;
        Transform* t = body.transform();
        // The normal points out of the holding collider. At depth zero the body stays in place,
        // but its speed is still handled.
        if (depth > 0.0f) t->setPosition(t->position() + normal * depth);
        Vector3 v = body.velocity_;
        // Negative means moving into the surface. With v = (3, -2, 0) and normal (0, 1, 0), `into`
        // is -2, leaving (3, 0, 0). The grip is 2 * 0.6 = 1.2, so the sliding speed drops from 3
        // to 1.8.
        const float into = Vector3::Dot(v, normal);
        if (into < 0.0f) {
            v -= normal * into;
            const Vector3 sliding = v - normal * Vector3::Dot(v, normal);
            const float speed = sliding.magnitude();
            const float grip = -into * kFriction;
            // A slide no faster than the grip stops dead instead of reversing. This also catches a
            // speed of zero, which would otherwise be a divisor.
            v -= speed <= grip ? sliding : sliding * (grip / speed);
        }
        body.velocity_ = v;
        body.angularVelocity_ *= kContactSpinDamping;
    }
}

// `Compare` reads `contacts_` as the previous step, so it must run before the new list replaces
// it. The deliveries carry their own copies of the contacts, so the calls do not depend on either
// list.
void PhysicsWorld::AfterSimulate() {
    std::vector<Contact> current = FindTriggerContacts();
    const std::vector<Delivery> deliveries = Compare(current);
    contacts_ = std::move(current);
    std::vector<Ref<Component>> listeners;
    for (const Delivery& delivery : deliveries) Deliver(delivery, listeners);
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindTriggerContacts() {
    // `ResolveRestingContacts` may have pushed bodies after its own `Sync`, so their proxies can
    // be stale again.
    Sync();
    broadPhase_.OverlappingPairs(pairs_);
    std::vector<Contact> found;
    for (const auto& [a, b] : pairs_) {
        const Proxy& pa = proxies_[a];
        const Proxy& pb = proxies_[b];
        if (pa.collider == nullptr || pb.collider == nullptr) continue;
        // At least one side must be a trigger; contacts between solid colliders are not reported.
        if (pa.role != BroadPhase::Role::Sensor && pb.role != BroadPhase::Role::Sensor) continue;
        const GameObject* objectA = pa.collider->gameObject();
        const GameObject* objectB = pb.collider->gameObject();
        // Parts of one object or of one body do not trigger each other. Two colliders without a
        // body both have null here, which must not count as a shared body.
        if (objectA == objectB || (pa.body != nullptr && pa.body == pb.body)) continue;
        if (!LayersCollide(objectA->layer(), objectB->layer())) continue;
        if (!BoxesOverlap(pa.box, pb.box) || !pa.shape.Overlaps(pb.shape)) continue;
        Collider* first = pa.collider;
        Collider* second = pb.collider;
        // The lower serial goes first, so a pair has the same key in each step, whichever way
        // round the tree names it.
        if (first->serial() > second->serial()) std::swap(first, second);
        found.push_back(Contact{Ref<Collider>(first), Ref<Collider>(second), first->serial(), second->serial(),
                                first->registration_, second->registration_});
    }
    std::sort(found.begin(), found.end(), [](const Contact& x, const Contact& y) {
        return x.firstSerial != y.firstSerial ? x.firstSerial < y.firstSerial : x.secondSerial < y.secondSerial;
    });
    return found;
}

// Both lists are sorted by the pair's serials, so one merge pass tells new,
// lasting and finished contacts apart.
std::vector<PhysicsWorld::Delivery> PhysicsWorld::Compare(const std::vector<Contact>& current) const {
    using Phase = Component::TriggerPhase;
    // Ends are gathered apart and placed in front, so handlers hear of finished contacts before
    // new and lasting ones.
    std::vector<Delivery> ends;
    std::vector<Delivery> rest;
    auto key = [](const Contact& c) { return std::pair(c.firstSerial, c.secondSerial); };
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < current.size()) {
        // With (1,2) and (1,5) before and (1,5) and (2,3) now, the first ends, the shared one
        // stays and (2,3) begins. The size tests come first so that neither list is read past its
        // end.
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
            // A collider switched off and on between steps has a new number, so the contact begins
            // afresh instead of staying.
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

// `registered_` alone is not enough: a collider that left and returned is registered again, but
// under another number.
bool PhysicsWorld::IsIntact(const Contact& contact) {
    const Collider* first = contact.first.get();
    const Collider* second = contact.second.get();
    return first != nullptr && second != nullptr && first->registered_ && second->registered_ &&
        first->registration_ == contact.firstRegistration && second->registration_ == contact.secondRegistration;
}

void PhysicsWorld::Deliver(const Delivery& delivery, std::vector<Ref<Component>>& listeners) const {
    const auto phase = static_cast<Component::TriggerPhase>(delivery.phase);
    const Contact& contact = delivery.contact;
    // Handlers may switch either collider off, destroy objects or add
    // components: every call checks that the contact still stands (which
    // only a collider leaving the world can change) and walks a copy of the
    // component list.
    auto tell = [&](const Ref<Collider>& self, const Ref<Collider>& other) {
        if (!IsIntact(contact)) return;
        // Remembers the count at the last full check, so the loop compares one integer per
        // listener unless a collider has left.
        uint64_t checkedAt = unregistrations_;
        Collider& otherCollider = *other.get();
        listeners.clear();
        // Holds references instead of plain pointers, so a component destroyed by an earlier
        // handler comes back as null. Components added meanwhile are not called in this round.
        for (const auto& c : self.get()->gameObject()->components()) listeners.emplace_back(c.get());
        for (const Ref<Component>& ref : listeners) {
            if (checkedAt != unregistrations_) {
                if (!IsIntact(contact)) return;
                checkedAt = unregistrations_;
            }
            Component* c = ref.get();
            // Asked right before the call, because an earlier handler may have disabled this
            // component.
            if (c != nullptr && c->isActiveAndEnabled()) c->DeliverTrigger(phase, otherCollider);
        }
    };
    tell(contact.first, contact.second);
    // The first side's handlers may have broken the contact; `tell` checks it again, and then the
    // second side hears nothing.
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
        // Leaves the switch for the world's own setting below.
        break;
    }
    return queriesHitTriggers_;
}

// The common path of ray and sphere casts. `cast` gets one shape, fills in the hit and returns
// whether it met it; the collider is added here. Rays pass a radius of zero, while spheres pass
// theirs so the tree search is widened to match.
template <class Cast>
std::vector<RaycastHit> PhysicsWorld::CastAll(const Ray& ray, float maxDistance, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers, Cast cast) const {
    Sync();
    std::vector<uint32_t>& nearby = scratch_;
    nearby.clear();
    broadPhase_.QuerySweep(ray.origin, ray.direction, maxDistance, radius, nearby);
    // Must come before the sort by distance, which keeps this order for ties.
    Candidates(nearby);
    std::vector<RaycastHit> hits;
    for (uint32_t id : nearby) {
        const Proxy& proxy = proxies_[id];
        if (!Admits(*proxy.collider, layerMask, triggers)) continue;
        RaycastHit hit;
        if (cast(proxy.shape, hit)) {
            hit.collider = Ref<Collider>(proxy.collider);
            hits.push_back(hit);
        }
    }
    SortByDistance(hits);
    return hits;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) const {
    // An unusable ray returns early, before the tree is touched.
    if (!ValidCast(ray, maxDistance)) return {};
    return CastAll(ray, maxDistance, 0.0f, layerMask, triggers, [&](const ColliderShape& shape, RaycastHit& hit) {
        if (!shape.Raycast(ray.origin, ray.direction, maxDistance, hit.distance, hit.normal)) return false;
        hit.point = ray.GetPoint(hit.distance);
        return true;
    });
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers,
                           RaycastHit* hit) const {
    // Taking the front of the full list makes this agree with `RaycastAll`, ties included: the
    // lower serial wins. On a miss `*hit` is left as it was.
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    if (hit != nullptr) *hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance, uint32_t layerMask,
                                                    QueryTriggerInteraction triggers) const {
    // Written as a negation so that a NaN radius is refused along with negative ones; zero is
    // accepted.
    if (!ValidCast(ray, maxDistance) || !(radius >= 0.0f)) return {};
    return CastAll(ray, maxDistance, radius, layerMask, triggers, [&](const ColliderShape& shape, RaycastHit& hit) {
        // The shape supplies the point itself, since the sphere's centre at the hit is generally
        // not where the surfaces touch.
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
    Sync();
    std::vector<uint32_t>& nearby = scratch_;
    nearby.clear();
    const Bounds area = probe.Aabb();
    broadPhase_.QueryBox(area, nearby);
    // Puts the candidates in serial order, which the loop carries over to the result.
    Candidates(nearby);
    std::vector<Collider*> out;
    for (uint32_t id : nearby) {
        const Proxy& proxy = proxies_[id];
        // Goes from cheap to costly: the filter, then the tight box, since the tree may answer for
        // the room around a mover, and last the exact shapes.
        if (Admits(*proxy.collider, layerMask, triggers) && proxy.box.Intersects(area) && proxy.shape.Overlaps(probe))
            out.push_back(proxy.collider);
    }
    return out;
}

// Uses the same tests as `Overlap` but stops at the first match. Which collider matches doesn't
// matter, so the candidates are not sorted.
bool PhysicsWorld::CheckOverlap(const ColliderShape& probe, uint32_t layerMask,
                                QueryTriggerInteraction triggers) const {
    Sync();
    std::vector<uint32_t>& nearby = scratch_;
    nearby.clear();
    const Bounds area = probe.Aabb();
    broadPhase_.QueryBox(area, nearby);
    for (uint32_t id : nearby) {
        const Proxy& proxy = proxies_[id];
        if (Admits(*proxy.collider, layerMask, triggers) && proxy.box.Intersects(area) && proxy.shape.Overlaps(probe))
            return true;
    }
    return false;
}

}  // namespace engine
