/*
 * Holds the 2D vector operations that need a square root, an arc cosine or the shared smoothing
 * template, while plain arithmetic stays inline in the header. Lerp clamps its parameter here and
 * then hands over to the header's LerpUnclamped.
 */
#include "engine/math/Vector2.h"

#include "engine/math/VectorSmoothDamp.h"

namespace engine {

namespace {
// Below this product of squared lengths an angle is meaningless.
constexpr float kNormalSqrEpsilon = 1e-15f;
}  // namespace

Vector2 Vector2::normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? *this / length : zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Maths::Clamp01(t)); }

// A negative maxDistanceDelta skips the distance test and moves away from the target. From (0, 0)
// to (3, 4) with a delta of 2, the unit direction (0.6, 0.8) gives (1.2, 1.6).
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // The zero test prevents a division by zero below.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    if (sqrLength > maxLength * maxLength) return v / std::sqrt(sqrLength) * maxLength;
    return v;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kNormalSqrEpsilon) return 0.0f;
    // Rounding can push the ratio just past 1, where acos would return NaN.
    const float cosine = Maths::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Maths::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Maths::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    // The normal must have unit length: (1, -1) against (0, 1) gives (1, 1).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return VectorSmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
