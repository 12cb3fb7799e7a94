/*
 * Finds candidates for collision tests by keeping padded boxes in a Bullet bounding-volume tree.
 * Add returns the handle that Move and Remove need, and the id given to it is what queries and
 * pairs report back. Results rest on boxes alone, so the real shapes still have to be tested.
 * QueryBox and QuerySweep append to the caller's list and ignore roles, while OverlappingPairs
 * clears its list and returns pairs filtered by role.
 */
#include "engine/physics/BroadPhase.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Filter bits of the three roles: a pair is kept when each side's group is
// in the other's mask.
constexpr int kSceneryBit = 1;
constexpr int kMoverBit = 2;
constexpr int kSensorBit = 4;

int GroupOf(BroadPhase::Role role) {
    switch (role) {
    case BroadPhase::Role::Scenery:
        return kSceneryBit;
    case BroadPhase::Role::Mover:
        return kMoverBit;
    case BroadPhase::Role::Sensor:
        return kSensorBit;
    }
    return kSceneryBit;
}

// Scenery never pairs with scenery nor movers with movers, while sensors pair with all three
// roles. For a mover and a sensor, bit 2 is in the sensor's mask 7 and bit 4 is in the mover's
// mask 5, so the pair is kept.
int MaskOf(BroadPhase::Role role) {
    switch (role) {
    case BroadPhase::Role::Scenery:
        return kMoverBit | kSensorBit;
    case BroadPhase::Role::Mover:
        return kSceneryBit | kSensorBit;
    case BroadPhase::Role::Sensor:
        return kSceneryBit | kMoverBit | kSensorBit;
    }
    return 0;
}

// The client pointer carries the id as a number, put there by Add; it is not an address and must
// not be dereferenced.
uint32_t IdOf(const btBroadphaseProxy* proxy) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(proxy->m_clientObject));
}

// The tree's boxes are a hair larger than the volumes' own, so a ray along a
// face or a volume that only touches another is never lost to rounding.
void Padded(const Bounds& box, btVector3& min, btVector3& max) {
    const Vector3 lo = box.min();
    const Vector3 hi = box.max();
    const float reach = std::max(
        {std::fabs(lo.x), std::fabs(lo.y), std::fabs(lo.z), std::fabs(hi.x), std::fabs(hi.y), std::fabs(hi.z)});
    // The pad grows with distance from the origin because float spacing does: a box reaching to
    // 1000 is padded by 0.0101.
    const float pad = 1e-4f + reach * 1e-5f;
    min.setValue(lo.x - pad, lo.y - pad, lo.z - pad);
    max.setValue(hi.x + pad, hi.y + pad, hi.z + pad);
}

struct BoxCollector : btBroadphaseAabbCallback {
    explicit BoxCollector(std::vector<uint32_t>& out) : ids(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        ids.push_back(IdOf(proxy));
        return true;
    }
    std::vector<uint32_t>& ids;
};

struct RayCollector : btBroadphaseRayCallback {
    RayCollector(std::vector<uint32_t>& out, const btVector3& direction, float length) : ids(out) {
        for (int k = 0; k < 3; ++k) {
            // An axis the ray does not move along has no inverse, so a huge value stands in and
            // avoids a division by zero.
            m_rayDirectionInverse[k] = direction[k] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[k];
            m_signs[k] = m_rayDirectionInverse[k] < 0.0f ? 1u : 0u;
        }
        // Measured in multiples of `direction`, so it is a distance only when the direction has
        // length one.
        m_lambda_max = length;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        ids.push_back(IdOf(proxy));
        return true;
    }
    std::vector<uint32_t>& ids;
};

// Where a half line leaves a box; false when it misses it.
bool ExitDistance(Vector3 origin, Vector3 direction, const btVector3& min, const btVector3& max, float& exit) {
    // Starting at 0 ignores the part behind the origin. Along x with direction 1 and a box from 0
    // to 10, an origin at -5 gives enter 5 and exit 15, and an origin at 4 gives enter 0 and exit
    // 6.
    float enter = 0.0f;
    exit = std::numeric_limits<float>::infinity();
    for (int k = 0; k < 3; ++k) {
        const float o = origin[k];
        const float d = direction[k];
        // A ray parallel to these two faces is between them for its whole length or not at all, so
        // the axis either rules out a hit or sets no limit.
        if (std::fabs(d) < 1e-12f) {
            if (o < min[k] || o > max[k]) return false;
            continue;
        }
        float a = (min[k] - o) / d;
        float b = (max[k] - o) / d;
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        exit = std::min(exit, b);
        if (enter > exit) return false;
    }
    return true;
}

}  // namespace

struct BroadPhase::Tree {
    btDbvtBroadphase broadphase;
};

BroadPhase::BroadPhase() : tree_(std::make_unique<Tree>()) {}

BroadPhase::~BroadPhase() = default;

BroadPhase::Handle BroadPhase::Add(const Bounds& box, Role role, uint32_t id) {
    btVector3 min, max;
    Padded(box, min, max);
    return tree_->broadphase.createProxy(min, max, 0, reinterpret_cast<void*>(static_cast<uintptr_t>(id)),
                                         GroupOf(role), MaskOf(role), nullptr);
}

void BroadPhase::Move(Handle handle, const Bounds& box) {
    btVector3 min, max;
    Padded(box, min, max);
    tree_->broadphase.setAabb(static_cast<btBroadphaseProxy*>(handle), min, max, nullptr);
}

void BroadPhase::Remove(Handle handle) {
    tree_->broadphase.destroyProxy(static_cast<btBroadphaseProxy*>(handle), nullptr);
}

void BroadPhase::QueryBox(const Bounds& box, std::vector<uint32_t>& ids) const {
    btVector3 min, max;
    Padded(box, min, max);
    BoxCollector collector(ids);
    tree_->broadphase.aabbTest(min, max, collector);
}

void BroadPhase::QuerySweep(Vector3 origin, Vector3 direction, float maxDistance, float radius,
                            std::vector<uint32_t>& ids) const {
    // The tree wants a segment: cut the half line where it leaves the world.
    btVector3 worldMin, worldMax;
    tree_->broadphase.getBroadphaseAabb(worldMin, worldMax);
    // The world box is grown by the radius because a sphere can touch a volume at its edge while
    // the centre passes outside.
    const btVector3 grow(radius + 1.0f, radius + 1.0f, radius + 1.0f);
    float exit = 0.0f;
    if (!ExitDistance(origin, direction, worldMin - grow, worldMax + grow, exit)) return;
    // The cut gives the tree a finite segment even for an infinite `maxDistance`: if the ray
    // leaves the grown world after 50 units, the length is 50.
    const float length = std::min(maxDistance, exit);
    const btVector3 from(origin.x, origin.y, origin.z);
    // With next to no length there is no ray to trace, so the sweep becomes a box query around the
    // sphere at its origin. The negated test sends a NaN length here too.
    if (!(length > 1e-6f)) {
        QueryBox(Bounds(origin, Vector3(2 * radius, 2 * radius, 2 * radius)), ids);
        return;
    }
    const btVector3 dir(direction.x, direction.y, direction.z);
    const btVector3 to = from + dir * length;
    RayCollector collector(ids, dir, length);
    // Every box is widened by the sphere (and the padding) as the ray passes.
    const float pad = 1e-4f +
        1e-5f *
            std::max({std::fabs(from.x()), std::fabs(from.y()), std::fabs(from.z()), std::fabs(to.x()),
                      std::fabs(to.y()), std::fabs(to.z())});
    const btVector3 reach(radius + pad, radius + pad, radius + pad);
    tree_->broadphase.rayTest(from, to, collector, -reach, reach);
}

void BroadPhase::OverlappingPairs(std::vector<std::pair<uint32_t, uint32_t>>& pairs) {
    // Bullet brings its pair cache up to date with moved boxes in this call, so the array must be
    // read after it.
    tree_->broadphase.calculateOverlappingPairs(nullptr);
    const btBroadphasePairArray& found = tree_->broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    pairs.clear();
    pairs.reserve(static_cast<size_t>(found.size()));
    for (int i = 0; i < found.size(); ++i) pairs.emplace_back(IdOf(found[i].m_pProxy0), IdOf(found[i].m_pProxy1));
}

}  // namespace engine
