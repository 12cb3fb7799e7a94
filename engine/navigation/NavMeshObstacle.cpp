/*
 * Turns an obstacle's box or capsule into a world-space carve shape and decides, call by call,
 * whether it should be cut now. Enabling clears the tracking state and registers with the
 * navigation system; Advance then keeps a rest timer and a cached shape, and calls CurrentShape
 * only when the cache is out of date. Boxes become prisms over the outline from HullXZ, capsules
 * become upright cylinders.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {
namespace {

// Positive when o, a, b turn left, seen with x to the right and z up: (0,0), (1,0), (1,1) gives 1.
// Zero means collinear or repeated points.
float Turn(const Vector3& o, const Vector3& a, const Vector3& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// Convex hull in x/z of the box's corners: any rotation gives one outline.
std::vector<Vector3> HullXZ(std::vector<Vector3> points) {
    std::sort(points.begin(), points.end(),
              [](const Vector3& a, const Vector3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    std::vector<Vector3> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The return pass never pops below `lower`, so the first chain stays whole. Popping on zero
    // turns also drops repeats: a box whose top and bottom corners coincide in x/z goes from eight
    // points to four.
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The return pass ends on the starting point again, so that repeated last entry is cut off.
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

}  // namespace

void NavMeshObstacle::OnEngineEnable() {
    tracking_ = false;
    cached_.reset();
    Engine::Current().GetSystem<NavigationSystem>().AddObstacle(*this);
}

void NavMeshObstacle::OnEngineDisable() {
    if (Engine* engine = Engine::TryCurrent())
        if (NavigationSystem* system = engine->FindSystem<NavigationSystem>()) system->RemoveObstacle(*this);
}

NavMeshCarveShape NavMeshObstacle::CurrentShape() const {
    const Transform& t = *transform();
    NavMeshCarveShape out;
    if (shape == Shape::Capsule) {
        const Vector3 scale = t.lossyScale();
        const Vector3 middle = t.TransformPoint(center);
        const float half = std::fabs(height * scale.y) * 0.5f;
        out.kind = NavMeshCarveShape::Kind::Cylinder;
        // The cylinder stays upright whatever the rotation and takes the larger horizontal scale:
        // radius 0.5 with x scale 1 and z scale 3 gives 1.5.
        out.radius = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.z));
        out.base = {middle.x, middle.y - half, middle.z};
        out.minY = middle.y - half;
        out.maxY = middle.y + half;
    } else {
        std::vector<Vector3> corners;
        out.minY = Maths::Infinity;
        out.maxY = -Maths::Infinity;
        for (int i = 0; i < 8; ++i) {
            // The low three bits of i pick the signs: i = 5 is +x, -y, +z.
            const Vector3 local = center +
                Vector3{(i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y,
                        (i & 4 ? 0.5f : -0.5f) * size.z};
            const Vector3 world = t.TransformPoint(local);
            out.minY = std::min(out.minY, world.y);
            out.maxY = std::max(out.maxY, world.y);
            corners.push_back(world);
        }
        out.kind = NavMeshCarveShape::Kind::Prism;
        out.outline = HullXZ(std::move(corners));
    }
    out.ComputeFootprint();
    return out;
}

std::optional<NavMeshCarveShape> NavMeshObstacle::Advance(float deltaTime) {
    if (!carving) return std::nullopt;
    const Vector3 position = transform()->position();
    if (!tracking_) {
        tracking_ = true;
        restPosition_ = position;
        // An obstacle that appears counts as resting: scenery carves at once.
        restingFor_ = carvingTimeToStationary;
    } else if (Vector3::Distance(position, restPosition_) > carvingMoveThreshold) {
        // Distance is measured from the last rest point, not the last call, so slow drift adds up:
        // steps of 0.04 against a threshold of 0.1 restart the timer on the third.
        restPosition_ = position;
        restingFor_ = 0;
    } else {
        restingFor_ += deltaTime;
    }
    if (carveOnlyStationary && restingFor_ < carvingTimeToStationary) {
        // Dropping the cache makes the next rest compute a fresh shape, even if the obstacle came
        // back to where it last carved.
        cached_.reset();
        return std::nullopt;
    }
    // Movement under the threshold keeps the carved hole where it is, so that
    // jitter does not rebuild tiles every frame.
    const Quaternion rotation = transform()->rotation();
    const bool stale = !cached_ || Vector3::Distance(position, cachedAt_) > carvingMoveThreshold ||
        Quaternion::Angle(rotation, cachedRotation_) > 0.5f || cachedShape_ != shape || !(cachedCenter_ == center) ||
        !(cachedSize_ == size) || cachedRadius_ != radius || cachedHeight_ != height;
    if (stale) {
        cached_ = CurrentShape();
        cachedAt_ = position;
        cachedRotation_ = rotation;
        cachedShape_ = shape;
        cachedCenter_ = center;
        cachedSize_ = size;
        cachedRadius_ = radius;
        cachedHeight_ = height;
    }
    return cached_;
}

}  // namespace engine
