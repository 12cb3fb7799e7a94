#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

// The collision world's spatial index: Bullet's dynamic bounding-volume tree
// over the colliders' boxes, with the list of boxes that overlap kept up to
// date as boxes move. It knows boxes and numbers only; what a box holds and
// whether its volume really touches another is the world's to decide, so
// every answer may hold a few boxes too many but never one too few.
class BroadPhase {
public:
    // Which pairs are worth keeping. Scenery (static colliders, kinematic
    // bodies) meets movers and sensors; movers (dynamic bodies) meet scenery
    // and sensors; sensors (triggers) meet everything.
    enum class Role { Scenery, Mover, Sensor };
    using Handle = void*;

    BroadPhase();
    ~BroadPhase();
    BroadPhase(const BroadPhase&) = delete;
    BroadPhase& operator=(const BroadPhase&) = delete;

    Handle Add(const Bounds& box, Role role, uint32_t id);
    void Move(Handle handle, const Bounds& box);
    void Remove(Handle handle);

    // Appends the ids of the boxes that may touch `box`.
    void QueryBox(const Bounds& box, std::vector<uint32_t>& ids) const;
    // Appends the ids of the boxes that a sphere of `radius` (0 for a ray)
    // moving from `origin` along the unit `direction` for `maxDistance` (which
    // may be infinite) may touch.
    void QuerySweep(Vector3 origin, Vector3 direction, float maxDistance, float radius,
                    std::vector<uint32_t>& ids) const;
    // Brings the overlap list up to date and replaces `pairs` with it.
    void OverlappingPairs(std::vector<std::pair<uint32_t, uint32_t>>& pairs);

private:
    struct Tree;
    std::unique_ptr<Tree> tree_;
};

}  // namespace engine
