/*
 * Implements the 3D vector operations that need square roots, angles or rotations. Slerp and
 * RotateTowards split each vector into a length and a unit direction, turn the direction with a
 * Quaternion about the cross product, and then scale it back. Both fall back to straight-line
 * movement when either vector is too short to have a direction. Parallel and opposite directions
 * need their own handling because their cross product vanishes.
 */
#include "engine/math/Vector3.h"

#include "engine/math/VectorSmoothDamp.h"

#include "engine/math/Quaternion.h"

namespace engine {

namespace {
// Cutoff for near-zero input: Project compares a squared length with it, Angle a product of two
// lengths.
constexpr float kNormalSqrEpsilon = 1e-15f;

// Any unit vector at right angles to the (unit) direction.
Vector3 AnyPerpendicular(Vector3 direction) {
    Vector3 axis = Vector3::Cross(Vector3::right(), direction);
    // The cross product with right vanishes when direction lies along the x axis. Up is then far
    // from parallel, so the second product is usable.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), direction);
    return axis.normalized();
}
}  // namespace

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? *this / length : zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Maths::Clamp01(t)); }

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Maths::Clamp01(t)); }

// Turning from (1, 0, 0) to (0, 0, 3) at t = 0.5 rotates by 45 degrees and gives a length of 2.
Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // Without two directions there is no arc to follow.
    if (lengthA <= 1e-5f || lengthB <= 1e-5f) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float angle = Angle(dirA, dirB);
    Vector3 axis = Cross(dirA, dirB);
    // For unit vectors this is the squared sine of the angle, near zero both for equal and for
    // opposite directions. The dot product tells them apart: equal ones need only a new length,
    // while opposite ones have no unique arc, so an arbitrary axis is chosen.
    if (axis.sqrMagnitude() < 1e-12f) {
        if (Dot(dirA, dirB) > 0.0f) return dirA * Maths::LerpUnclamped(lengthA, lengthB, t);
        axis = AnyPerpendicular(dirA);
    }
    // The axis from Cross is not normalized, so this relies on AngleAxis accepting other lengths.
    const Vector3 direction = Quaternion::AngleAxis(angle * t, axis) * dirA;
    return direction * Maths::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxDegreesDelta, float maxMagnitudeDelta) {
    const float lengthA = current.magnitude();
    const float lengthB = target.magnitude();
    // With no direction to turn, only maxMagnitudeDelta limits the step.
    if (lengthA <= 1e-5f || lengthB <= 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 dirA = current / lengthA;
    const Vector3 dirB = target / lengthB;
    const float length = Maths::MoveTowards(lengthA, lengthB, maxMagnitudeDelta);
    const float angle = Angle(dirA, dirB);
    // Landing on dirB exactly avoids overshoot and also covers equal directions when the limit is
    // not negative.
    if (angle <= maxDegreesDelta) return dirB * length;
    Vector3 axis = Cross(dirA, dirB);
    if (axis.sqrMagnitude() < 1e-12f) axis = AnyPerpendicular(dirA);
    // A negative step turns away, but never past the opposite direction.
    const float step = Maths::Max(maxDegreesDelta, angle - 180.0f);
    // With an angle of 30 and a limit of -200, step is -150, which ends 180 degrees from the
    // target.
    return (Quaternion::AngleAxis(step, axis) * dirA) * length;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    if (sqrLength > maxLength * maxLength) return v / std::sqrt(sqrLength) * maxLength;
    return v;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqrLength = Dot(onNormal, onNormal);
    if (sqrLength < kNormalSqrEpsilon) return zero();
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

// A near-zero normal projects to zero, so v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    // Unlike Project, this does not divide by the normal's length, so the normal must be a unit
    // vector.
    return direction - 2.0f * Dot(normal, direction) * normal;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kNormalSqrEpsilon) return 0.0f;
    const float cosine = Maths::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Maths::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the side the axis points to matters, not its length: right to up about forward is +90,
    // about back -90.
    return Angle(from, to) * Maths::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return VectorSmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
