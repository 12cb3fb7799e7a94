/*
 * Answers geometric questions about spheres, boxes and capsules in world space: bounds, closest
 * points, distances, casts, overlap and separation. Spheres and capsules count as round, a core
 * point or segment with a radius, so a pair with at least one of them reduces to finding the core
 * point nearest to the other shape and comparing its distance with the radius. Two boxes go
 * through a separating-axis test instead. Output parameters count only when a call returns true,
 * since a miss may already have written some of them.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// As a squared length this stands for a length of 1e-6. It keeps near-zero values out of the
// divisions below.
constexpr float kTiny = 1e-12f;

// Projects p onto the line and clamps the parameter to the segment. For a = (0, 0, 0), b = (4, 0,
// 0) and p = (6, 1, 0), t = 24 / 16 = 1.5 becomes 1 and the answer is b. A segment of almost no
// length gives a.
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 ab = b - a;
    const float lengthSqr = ab.sqrMagnitude();
    if (lengthSqr < kTiny) return a;
    const float t = std::clamp(Vector3::Dot(p - a, ab) / lengthSqr, 0.0f, 1.0f);
    return a + ab * t;
}

// Closest point on segment p1-q1 to segment p2-q2 (the point on the first).
Vector3 ClosestOnSegmentToSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = d1.sqrMagnitude();
    const float e = d2.sqrMagnitude();
    const float f = Vector3::Dot(d2, r);
    if (a < kTiny) return p1;
    const float c = Vector3::Dot(d1, r);
    float s = 0.0f;
    // The second segment is a point, so it is simply projected onto the first.
    if (e < kTiny) {
        s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
        const float b = Vector3::Dot(d1, d2);
        const float denom = a * e - b * b;
        // denom is near zero for parallel segments, where no single s is best on the endless
        // lines. Starting from 0 is enough, because the checks on t below correct it when that
        // point faces past an end of the second segment.
        s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
        float t = (b * s + f) / e;
        // The nearest point on the second line lies beyond an end of its segment, so t is pinned
        // to that end, 0 or 1, and s is solved again for it.
        if (t < 0.0f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else if (t > 1.0f) {
            s = std::clamp((b - c) / a, 0.0f, 1.0f);
        }
    }
    return p1 + d1 * s;
}

// The distance from a point moving along a segment to a convex shape is a
// convex function of the segment parameter, so a golden-section search finds
// its minimum without any case analysis of box features.
Vector3 ClosestOnSegmentToShape(Vector3 a, Vector3 b, const ColliderShape& shape) {
    // The square of this ratio equals one minus the ratio, so one inner sample of each interval
    // falls where the next interval needs it, and a round costs one new distance instead of two.
    constexpr float kRatio = 0.618033988f;
    float lo = 0.0f;
    float hi = 1.0f;
    const Vector3 ab = b - a;
    float x1 = hi - kRatio * (hi - lo);
    float x2 = lo + kRatio * (hi - lo);
    float f1 = shape.Distance(a + ab * x1);
    float f2 = shape.Distance(a + ab * x2);
    // Each round keeps about 0.618 of the interval, so 40 rounds leave roughly 4e-9 of the
    // segment, finer than a float near 1 can resolve.
    for (int i = 0; i < 40; ++i) {
        // On a tie the minimum lies between the two samples, so dropping the part beyond x2 still
        // keeps it.
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kRatio * (hi - lo);
            f1 = shape.Distance(a + ab * x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kRatio * (hi - lo);
            f2 = shape.Distance(a + ab * x2);
        }
    }
    // The ends are candidates too: the search only narrows inside them.
    Vector3 best = a + ab * ((lo + hi) * 0.5f);
    float bestDistance = shape.Distance(best);
    for (Vector3 end : {a, b}) {
        const float d = shape.Distance(end);
        if (d < bestDistance) {
            bestDistance = d;
            best = end;
        }
    }
    return best;
}

// Every type but Box is taken to have a core and a radius; a new type without them must be
// excluded here.
bool IsRound(const ColliderShape& s) { return s.type != ColliderShape::Type::Box; }

// For a sphere or capsule: the point of its centre line nearest to `other`.
Vector3 CorePoint(const ColliderShape& round, const ColliderShape& other) {
    if (round.type == ColliderShape::Type::Sphere) return round.center;
    switch (other.type) {
    case ColliderShape::Type::Sphere:
        return ClosestOnSegment(round.pointA, round.pointB, other.center);
    case ColliderShape::Type::Capsule:
        return ClosestOnSegmentToSegment(round.pointA, round.pointB, other.pointA, other.pointB);
    case ColliderShape::Type::Box:
        break;
    }
    return ClosestOnSegmentToShape(round.pointA, round.pointB, other);
}

// Solves for the distance at which the ray is `radius` from the centre; the direction must be unit
// length, which makes the quadratic's leading factor 1. A start inside or on the sphere (c <= 0)
// and a ray heading away (b > 0) both miss. From 5 away, aimed at the centre of a sphere of radius
// 1, b = -5, c = 24 and disc = 1, so the distance is 5 - 1 = 4.
bool RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius, float& distance) {
    const Vector3 m = origin - center;
    const float b = Vector3::Dot(m, direction);
    const float c = m.sqrMagnitude() - radius * radius;
    if (c <= 0.0f || b > 0.0f) return false;
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    distance = -b - std::sqrt(disc);
    return true;
}

// Exactly the world axes (a box that was never turned), not nearly.
bool IsAxisAligned(const ColliderShape& box) {
    const Vector3* a = box.axes;
    return a[0].x == 1.0f && a[0].y == 0.0f && a[0].z == 0.0f && a[1].x == 0.0f && a[1].y == 1.0f && a[1].z == 0.0f &&
        a[2].x == 0.0f && a[2].y == 0.0f && a[2].z == 1.0f;
}

// Two unturned boxes: the nine edge axes repeat the three face axes, so the
// face axes alone give the same answer, the same depth and the same way out.
bool AlignedBoxBox(const ColliderShape& a, const ColliderShape& b, Vector3* moveA, float* depth) {
    const Vector3 between = b.center - a.center;
    float best = Maths::Infinity;
    Vector3 bestAxis = Vector3::up();
    for (int k = 0; k < 3; ++k) {
        const float along = between[k];
        // Half sizes of 1 and 1 with centres 1.5 apart overlap by 0.5. A negative value is a gap,
        // and one gap proves the boxes apart; exactly 0 still counts as touching.
        const float overlap = a.halfExtents[k] + b.halfExtents[k] - std::fabs(along);
        if (overlap < 0.0f) return false;
        if (overlap < best) {
            best = overlap;
            // a moves away from b's centre; when the centres are level on this axis it goes the
            // positive way. The strict comparison above keeps the earlier axis when overlaps are
            // equal.
            bestAxis = along > 0.0f ? -a.axes[k] : a.axes[k];
        }
    }
    if (moveA != nullptr) *moveA = bestAxis;
    if (depth != nullptr) *depth = best;
    return true;
}

// Box against box by separating axes; `moveA` is the shortest way out for a.
bool BoxBox(const ColliderShape& a, const ColliderShape& b, Vector3* moveA, float* depth) {
    if (IsAxisAligned(a) && IsAxisAligned(b)) return AlignedBoxBox(a, b, moveA, depth);
    // Three face axes from each box and up to nine edge cross products: 3 + 3 + 9 = 15.
    Vector3 candidates[15];
    int count = 0;
    for (const Vector3& axis : a.axes) candidates[count++] = axis;
    for (const Vector3& axis : b.axes) candidates[count++] = axis;
    for (const Vector3& u : a.axes)
        for (const Vector3& v : b.axes) {
            const Vector3 cross = Vector3::Cross(u, v);
            const float lengthSqr = cross.sqrMagnitude();
            // Nearly parallel edges give a cross product too short to normalise reliably, so they
            // are left out. The others must be unit length, because overlaps are compared with
            // each other as depths.
            if (lengthSqr > 1e-6f) candidates[count++] = cross / std::sqrt(lengthSqr);
        }
    const Vector3 between = b.center - a.center;
    float best = Maths::Infinity;
    Vector3 bestAxis = Vector3::up();
    for (int i = 0; i < count; ++i) {
        const Vector3& axis = candidates[i];
        // ra and rb are how far each box reaches from its centre along the axis, the sum over its
        // three half sizes of their share in that direction.
        float ra = 0.0f;
        float rb = 0.0f;
        for (int k = 0; k < 3; ++k) {
            ra += a.halfExtents[k] * std::fabs(Vector3::Dot(a.axes[k], axis));
            rb += b.halfExtents[k] * std::fabs(Vector3::Dot(b.axes[k], axis));
        }
        const float along = Vector3::Dot(between, axis);
        const float overlap = ra + rb - std::fabs(along);
        if (overlap < 0.0f) return false;
        if (overlap < best) {
            best = overlap;
            bestAxis = along > 0.0f ? -axis : axis;
        }
    }
    if (moveA != nullptr) *moveA = bestAxis;
    if (depth != nullptr) *depth = best;
    return true;
}

// How to push a point that lies inside `shape` back to its surface.
void ExitFromInside(const ColliderShape& shape, Vector3 point, Vector3& direction, float& distance) {
    if (shape.type == ColliderShape::Type::Box) {
        const Vector3 local = shape.ToLocal(point);
        // The nearest face is the way out. With half sizes (2, 1, 3) and a local point (1.5, 0, 0)
        // the gaps are 0.5, 1 and 3, so the point leaves through +x after 0.5.
        int axis = 0;
        float gap = Maths::Infinity;
        for (int k = 0; k < 3; ++k) {
            const float g = shape.halfExtents[k] - std::fabs(local[k]);
            if (g < gap) {
                gap = g;
                axis = k;
            }
        }
        direction = shape.axes[axis] * (local[axis] < 0.0f ? -1.0f : 1.0f);
        // Rounding can put a point on the surface slightly outside, which would otherwise give a
        // negative distance.
        distance = std::max(gap, 0.0f);
        return;
    }
    const Vector3 core =
        shape.type == ColliderShape::Type::Sphere ? shape.center : ClosestOnSegment(shape.pointA, shape.pointB, point);
    const Vector3 away = point - core;
    const float length = away.magnitude();
    // A point exactly on the core has no preferred way out: up is the one
    // that keeps resting bodies on top of what they sink into.
    direction = length > 1e-6f ? away / length : Vector3::up();
    distance = shape.radius - length;
}

// Measures from the core point of `round` nearest to `other`. While that point is outside, the
// depth is the radius minus the gap: radius 1 and a gap of 0.6 give 0.4. Once it is inside,
// ClosestPoint returns the point itself and offers no direction, so ExitFromInside supplies one.
bool RoundPenetration(const ColliderShape& round, const ColliderShape& other, Vector3& normal, float& depth) {
    const Vector3 core = CorePoint(round, other);
    const Vector3 surface = other.ClosestPoint(core);
    const Vector3 away = core - surface;
    const float distance = away.magnitude();
    if (distance > 1e-6f) {
        if (distance > round.radius) return false;
        normal = away / distance;
        depth = round.radius - distance;
        return true;
    }
    float inside = 0.0f;
    ExitFromInside(other, core, normal, inside);
    // The core must first reach the surface and then clear it by a whole radius.
    depth = inside + round.radius;
    return true;
}

}  // namespace

ColliderShape ColliderShape::Sphere(Vector3 center, float radius) {
    ColliderShape s;
    s.type = Type::Sphere;
    s.center = center;
    // A negative radius becomes 0, which leaves a point; ClosestPoint relies on the radius not
    // being negative.
    s.radius = std::max(radius, 0.0f);
    return s;
}

ColliderShape ColliderShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    ColliderShape s;
    s.type = Type::Box;
    s.center = center;
    // The axes are unit length only for a unit quaternion, and ToLocal and the box tests depend on
    // that.
    s.axes[0] = rotation * Vector3::right();
    s.axes[1] = rotation * Vector3::up();
    s.axes[2] = rotation * Vector3::forward();
    s.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return s;
}

ColliderShape ColliderShape::Capsule(Vector3 pointA, Vector3 pointB, float radius) {
    ColliderShape s;
    s.type = Type::Capsule;
    s.pointA = pointA;
    s.pointB = pointB;
    s.center = (pointA + pointB) * 0.5f;
    s.radius = std::max(radius, 0.0f);
    return s;
}

// Because the axes are perpendicular unit vectors, three dot products undo the rotation without an
// inverse matrix.
Vector3 ColliderShape::ToLocal(Vector3 point) const {
    const Vector3 d = point - center;
    return {Vector3::Dot(d, axes[0]), Vector3::Dot(d, axes[1]), Vector3::Dot(d, axes[2])};
}

Bounds ColliderShape::Aabb() const {
    Bounds b;
    switch (type) {
    case Type::Sphere:
        b.center = center;
        b.extents = {radius, radius, radius};
        break;
    case Type::Capsule:
        b.SetMinMax(Vector3::Min(pointA, pointB) - Vector3(radius, radius, radius),
                    Vector3::Max(pointA, pointB) + Vector3(radius, radius, radius));
        break;
    case Type::Box: {
        b.center = center;
        for (int j = 0; j < 3; ++j) {
            float e = 0.0f;
            // Each box axis adds its reach along world axis j. With half sizes of 1 and a turn of
            // 45 degrees about z, the x extent is 0.707 + 0.707 = 1.414.
            for (int i = 0; i < 3; ++i) e += std::fabs(axes[i][j]) * halfExtents[i];
            b.extents[j] = e;
        }
        break;
    }
    }
    return b;
}

Vector3 ColliderShape::ClosestPoint(Vector3 point) const {
    switch (type) {
    case Type::Sphere: {
        const Vector3 d = point - center;
        const float length = d.magnitude();
        // Past the inside test, length is greater than a radius of at least 0, so the division
        // cannot be by zero.
        return length <= radius ? point : center + d * (radius / length);
    }
    case Type::Capsule: {
        const Vector3 core = ClosestOnSegment(pointA, pointB, point);
        const Vector3 d = point - core;
        const float length = d.magnitude();
        return length <= radius ? point : core + d * (radius / length);
    }
    case Type::Box: {
        const Vector3 local = ToLocal(point);
        Vector3 result = center;
        // Clamping in the box's own axes keeps an inside point in place, apart from rounding, and
        // moves an outside one to the nearest face, edge or corner.
        for (int k = 0; k < 3; ++k) result += axes[k] * std::clamp(local[k], -halfExtents[k], halfExtents[k]);
        return result;
    }
    }
    return point;
}

float ColliderShape::Distance(Vector3 point) const {
    switch (type) {
    case Type::Sphere:
        return std::max((point - center).magnitude() - radius, 0.0f);
    case Type::Capsule:
        return std::max((point - ClosestOnSegment(pointA, pointB, point)).magnitude() - radius, 0.0f);
    case Type::Box: {
        const Vector3 local = ToLocal(point);
        float sum = 0.0f;
        for (int k = 0; k < 3; ++k) {
            // Only axes on which the point lies beyond the faces count. With half sizes of 1, the
            // local point (4, 5, 0) is 3 and 4 outside, so its distance is 5.
            const float outside = std::fabs(local[k]) - halfExtents[k];
            if (outside > 0.0f) sum += outside * outside;
        }
        return std::sqrt(sum);
    }
    }
    return 0.0f;
}

bool ColliderShape::Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                            Vector3& normal) const {
    float t = Maths::Infinity;
    switch (type) {
    case Type::Sphere:
        if (!RaySphere(origin, direction, center, radius, t)) return false;
        normal = (origin + direction * t - center).normalized();
        break;
    case Type::Capsule: {
        // The cap spheres cannot tell that a start lies in the middle part, so the whole volume is
        // checked first.
        if (Distance(origin) <= 0.0f) return false;
        float candidate = 0.0f;
        // The surface is made of two spheres and a cylinder, and the smallest hit distance wins. A
        // sphere hit buried inside the cylinder does no harm, since the ray met the outer surface
        // earlier.
        for (Vector3 end : {pointA, pointB})
            if (RaySphere(origin, direction, end, radius, candidate) && candidate < t) {
                t = candidate;
                normal = (origin + direction * candidate - end).normalized();
            }
        const Vector3 axis = pointB - pointA;
        const float length = axis.magnitude();
        if (length > 1e-6f) {
            const Vector3 u = axis / length;
            const Vector3 m = origin - pointA;
            // Removing the part along the axis leaves a ray against a circle. dPerp is shorter
            // than unit length unless the ray is square to the axis, so the quadratic keeps its
            // factor a.
            const Vector3 dPerp = direction - u * Vector3::Dot(direction, u);
            const Vector3 mPerp = m - u * Vector3::Dot(m, u);
            const float a = dPerp.sqrMagnitude();
            const float b = Vector3::Dot(mPerp, dPerp);
            const float c = mPerp.sqrMagnitude() - radius * radius;
            const float disc = b * b - a * c;
            // With a near zero the ray runs along the axis and can enter only through a cap.
            if (a > kTiny && disc >= 0.0f) {
                const float hit = (-b - std::sqrt(disc)) / a;
                const float along = Vector3::Dot(m + direction * hit, u);
                // The quadratic treats the cylinder as endless, so hits past either end are
                // dropped, as are those behind the start.
                if (hit >= 0.0f && along >= 0.0f && along <= length && hit < t) {
                    t = hit;
                    normal = (mPerp + dPerp * hit).normalized();
                }
            }
        }
        if (t == Maths::Infinity) return false;
        break;
    }
    case Type::Box: {
        const Vector3 o = ToLocal(origin);
        const Vector3 d{Vector3::Dot(direction, axes[0]), Vector3::Dot(direction, axes[1]),
                        Vector3::Dot(direction, axes[2])};
        bool inside = true;
        // enter is the latest entry into the three pairs of faces and exit the earliest way out;
        // the ray is in the box only between them. With half sizes of 1, a start at (-3, 0.5, 0)
        // and direction +x, the x faces give 2 and 4 and the other axes set no limit, so the hit
        // is at 2.
        float enter = -Maths::Infinity;
        float exit = Maths::Infinity;
        int enterAxis = 0;
        for (int k = 0; k < 3; ++k) {
            if (std::fabs(o[k]) > halfExtents[k]) inside = false;
            // A ray parallel to a pair of faces misses if it starts outside them; otherwise they
            // set no limit. Skipping them also avoids a division by zero.
            if (std::fabs(d[k]) < kTiny) {
                if (std::fabs(o[k]) > halfExtents[k]) return false;
                continue;
            }
            float t1 = (-halfExtents[k] - o[k]) / d[k];
            float t2 = (halfExtents[k] - o[k]) / d[k];
            if (t1 > t2) std::swap(t1, t2);
            if (t1 > enter) {
                enter = t1;
                enterAxis = k;
            }
            exit = std::min(exit, t2);
        }
        if (inside || enter > exit || enter < 0.0f) return false;
        t = enter;
        // The normal of the entered face points back against the ray.
        normal = axes[enterAxis] * (d[enterAxis] > 0.0f ? -1.0f : 1.0f);
        break;
    }
    }
    if (t > maxDistance) return false;
    distance = t;
    return true;
}

bool ColliderShape::SphereCast(Vector3 origin, float sphereRadius, Vector3 direction, float maxDistance,
                               float& distance, Vector3& point, Vector3& normal) const {
    // A gap below this counts as contact, since the steps may close in without reaching 0. A
    // sphere of radius 0.5 heading straight for one of radius 1 centred 5 away has a gap of 5 - 1
    // - 0.5 = 3.5, and one step lands on the hit.
    constexpr float kContact = 1e-4f;
    float gap = Distance(origin) - sphereRadius;
    if (gap <= 0.0f) return false;
    // Sphere tracing: stepping by the gap never passes through a convex
    // shape, and once the gap grows it never shrinks again.
    float t = 0.0f;
    // A grazing approach closes the gap slowly, so the steps are limited; running out of them
    // counts as a miss.
    for (int i = 0; i < 200; ++i) {
        t += gap;
        if (t > maxDistance) return false;
        const Vector3 at = origin + direction * t;
        const float next = Distance(at) - sphereRadius;
        if (next < kContact) {
            distance = t;
            point = ClosestPoint(at);
            const Vector3 away = at - point;
            // A cast of radius 0 can end on the surface itself, where `away` has no direction, so
            // the reversed ray takes its place.
            normal = away.sqrMagnitude() > kTiny ? away.normalized() : -direction;
            return true;
        }
        if (next >= gap) return false;
        gap = next;
    }
    return false;
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
    if (!IsRound(*this) && !IsRound(other)) return BoxBox(*this, other, nullptr, nullptr);
    // When both are round, this shape gives the core point and the other's Distance takes off its
    // own radius, so each radius counts once.
    const ColliderShape& round = IsRound(*this) ? *this : other;
    const ColliderShape& rest = IsRound(*this) ? other : *this;
    return rest.Distance(CorePoint(round, rest)) <= round.radius;
}

bool ColliderShape::Penetration(const ColliderShape& other, Vector3& normal, float& depth) const {
    if (!IsRound(*this) && !IsRound(other)) return BoxBox(*this, other, &normal, &depth);
    if (IsRound(*this)) return RoundPenetration(*this, other, normal, depth);
    if (!RoundPenetration(other, *this, normal, depth)) return false;
    // RoundPenetration gave the way out for `other`; reversed, it moves this shape by the same
    // depth.
    normal = -normal;
    return true;
}

}  // namespace engine
