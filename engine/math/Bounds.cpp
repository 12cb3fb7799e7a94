/*
 * Keeps an axis-aligned box and answers containment, overlap, distance and ray queries on it. The
 * growing methods either rebuild the box from its corners through SetMinMax or widen the extents
 * directly, while the queries derive the corners again from centre and extents.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <utility>

namespace engine {

// Expects min no greater than max on each axis; otherwise the extents turn negative and Contains
// finds nothing inside.
void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

// Half the amount goes to each side: Expand(2) moves every face out by 1.
void Bounds::Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }

void Bounds::Expand(Vector3 amount) { extents += amount * 0.5f; }

bool Bounds::Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

Vector3 Bounds::ClosestPoint(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return {Maths::Clamp(p.x, lo.x, hi.x), Maths::Clamp(p.y, lo.y, hi.y), Maths::Clamp(p.z, lo.z, hi.z)};
}

// Zero for points inside, because ClosestPoint returns them unchanged.
float Bounds::SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

bool Bounds::IntersectRay(Vector3 origin, Vector3 direction, float& distance) const {
    distance = 0.0f;
    const Vector3 dir = direction.normalized();
    const Vector3 lo = min(), hi = max();
    // Starting at 0 rejects boxes behind the origin and yields 0 from inside.
    float tNear = 0.0f;
    float tFar = Maths::Infinity;
    // Slab test, one axis at a time.
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis], d = dir[axis];
        if (std::fabs(d) < 1e-12f) {
            // Parallel to this pair of faces: inside the slab or never.
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        // A negative direction meets the high face first. From x = 5 towards -x, a box from -1 to
        // 1 gives 6 and 4, swapped to enter at 4.
        if (t0 > t1) std::swap(t0, t1);
        tNear = Maths::Max(tNear, t0);
        tFar = Maths::Min(tFar, t1);
        if (tNear > tFar) return false;
    }
    distance = tNear;
    return true;
}

}  // namespace engine
