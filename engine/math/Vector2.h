/*
 * Provides a 2D float vector as a small value type, with constants, interpolation, geometry
 * helpers and free operators. The static helpers take vectors by value and return a result, and
 * SmoothDamp also writes back through its velocity reference. Simple arithmetic is constexpr in
 * this header, while the helpers that are only declared here have their bodies in Vector2.cpp.
 */
#pragma once

#include <cmath>

#include "engine/math/Maths.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Out-of-range indices read/write y rather than stray memory.
    float& operator[](int index) { return index == 0 ? x : y; }
    // Uses the same mapping as the writable overload: 0 is x and every other index is y.
    float operator[](int index) const { return index == 0 ? x : y; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Takes no square root, which is what lets this and operator== be constexpr. Prefer it for
    // comparing lengths.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Zero when the vector is too short to give a meaningful direction.
    Vector2 normalized() const;
    // A vector of length 1e-5 or less becomes zero here, so its direction is lost.
    void Normalize() { *this = normalized(); }
    void Set(float x_, float y_) {
        x = x_;
        y = y_;
    }

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    // A neutral start for a running Min: Min(positiveInfinity(), v) gives v. negativeInfinity()
    // does the same for Max.
    static constexpr Vector2 positiveInfinity() { return {Maths::Infinity, Maths::Infinity}; }
    static constexpr Vector2 negativeInfinity() { return {-Maths::Infinity, -Maths::Infinity}; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // With t outside [0, 1] the result lies beyond the endpoints: 10 to 20 at t = 1.5 gives 25.
    // The components are written out because the operators are declared after the struct and are
    // not visible here.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // Unsigned angle in degrees, [0, 180].
    static float Angle(Vector2 from, Vector2 to);
    // Positive when `to` is counter-clockwise from `from`.
    static float SignedAngle(Vector2 from, Vector2 to);
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Picks each component on its own, so the result may equal neither input: (1, 5) and (3, 2)
    // give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
    static Vector2 Reflect(Vector2 direction, Vector2 normal);
    // The caller must keep velocity between calls, since each step reads it and stores the updated
    // value. A deltaTime that is not positive returns current and leaves velocity alone.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
// Built on the binary operator, so both forms give the same result.
inline Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
inline Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
inline Vector2& operator*=(Vector2& a, float s) { return a = a * s; }
inline Vector2& operator/=(Vector2& a, float s) { return a = a / s; }
// Approximate: equal when closer than 1e-5.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
// Defined through operator==, so it shares the same tolerance.
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

}  // namespace engine
