/*
 * Provides the 3D float vector, with constants, products, interpolation and component-wise
 * operators. Cheap arithmetic is constexpr and inline, while work that needs lengths, angles or
 * rotations is declared here and defined in Vector3.cpp. Angles are in degrees throughout.
 * Conversion to and from Vector2 has to be spelled out, whereas building from two floats sets z to
 * 0.
 */
#pragma once

#include <cmath>

#include "engine/math/Maths.h"
#include "engine/math/Vector2.h"

namespace engine {

// Left-handed: x right, y up, z forward.
struct Vector3 {
    // The fields start at zero, so a default-constructed vector equals zero().
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    // Explicit both ways so that a 2D/3D mix never silently drops or invents z.
    constexpr explicit Vector3(Vector2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}
    // Drops z, so it takes a cast such as static_cast<Vector2>(v).
    constexpr explicit operator Vector2() const { return {x, y}; }

    // Out-of-range indices read/write z rather than stray memory.
    float& operator[](int index) { return index == 0 ? x : (index == 1 ? y : z); }
    // Uses the same mapping as the writable overload: 0 is x, 1 is y and every other index is z.
    float operator[](int index) const { return index == 0 ? x : (index == 1 ? y : z); }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Avoids the square root, so it can run at compile time and suits length comparisons, with the
    // limit squared as well.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Zero when the vector is too short to give a meaningful direction.
    Vector3 normalized() const;
    // A vector of length 1e-5 or less becomes zero rather than a unit vector, so callers cannot
    // count on length 1 afterwards.
    void Normalize() { *this = normalized(); }
    void Set(float x_, float y_, float z_) {
        x = x_;
        y = y_;
        z = z_;
    }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    // A neutral start for a running Min, as negativeInfinity() is for Max, for example when
    // gathering the bounds of a set of points.
    static constexpr Vector3 positiveInfinity() { return {Maths::Infinity, Maths::Infinity, Maths::Infinity}; }
    static constexpr Vector3 negativeInfinity() { return {-Maths::Infinity, -Maths::Infinity, -Maths::Infinity}; }

    // Positive when the vectors point to the same side, zero at right angles and negative when
    // they oppose. For unit vectors it is the cosine of the angle.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping the arguments negates the result: right with up gives forward,
    // up with right gives back. Parallel vectors give zero, so callers that need an axis must
    // handle that case.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // Does not limit t, so values outside [0, 1] extrapolate. Lerp clamps t first and then calls
    // this.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Rotates the direction along the great circle and interpolates the length linearly.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // A t outside [0, 1] carries both the turn and the length past the endpoints.
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    // Returns target itself once it is within reach, so repeated calls settle on it exactly. A
    // negative delta moves away.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Turns current toward target by at most maxDegreesDelta and changes its length by
    // at most maxMagnitudeDelta.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegreesDelta, float maxMagnitudeDelta);
    // Shortens v to maxLength with its direction kept, and returns a shorter v unchanged.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    // Removes the part of v along planeNormal, which need not have unit length: (3, 4, 0) with
    // normal (2, 0, 0) leaves (0, 4, 0).
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    // Unsigned angle in degrees, [0, 180].
    static float Angle(Vector3 from, Vector3 to);
    // Positive when AngleAxis(angle, axis) turns `from` toward `to`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Works per component, so with Max it yields the two corners of the box around both points.
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // Keep one velocity variable per smoothed value and pass it back on every call, because the
    // spring continues from it.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
// b is taken by value, so adding a vector to itself works.
inline Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
inline Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
inline Vector3& operator*=(Vector3& a, float s) { return a = a * s; }
inline Vector3& operator/=(Vector3& a, float s) { return a = a / s; }
// Approximate: equal when closer than 1e-5.
constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
// The exact negation of operator==, so vectors within the tolerance do not count as different.
constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

}  // namespace engine
