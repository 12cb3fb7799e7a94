/*
 * Provides a 2D integer vector with exact arithmetic and comparison, plus a hash so it can serve
 * as a key in unordered containers. It converts implicitly to Vector2, while the way back must
 * name a rounding rule through FloorToInt, CeilToInt or RoundToInt. The hash agrees with
 * operator== because both depend only on the exact x and y.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "engine/math/Maths.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    // Widening to float is what every caller wants, so it is implicit.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Index 0 is x and every other index is y, as in Vector2.
    int& operator[](int index) { return index == 0 ? x : y; }
    int operator[](int index) const { return index == 0 ? x : y; }

    // Computed in int, so the sum of squares must fit in that type.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    // Each product has a float operand, so the squares are formed in float and not in int.
    float magnitude() const { return std::sqrt(static_cast<float>(x) * x + static_cast<float>(y) * y); }

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    // The three conversions work per component and leave the rounding of each value to Maths.
    static Vector2Int FloorToInt(Vector2 v) { return {Maths::FloorToInt(v.x), Maths::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Maths::CeilToInt(v.x), Maths::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(Vector2 v) { return {Maths::RoundToInt(v.x), Maths::RoundToInt(v.y)}; }
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator-(Vector2Int v) { return {-v.x, -v.y}; }
// Multiplies component by component, the same result as Scale. It is not a dot product.
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2Int operator*(Vector2Int v, int s) { return {v.x * s, v.y * s}; }
constexpr Vector2Int operator*(int s, Vector2Int v) { return {v.x * s, v.y * s}; }
// Integer division truncates toward zero, like the scalar operator.
constexpr Vector2Int operator/(Vector2Int v, int s) { return {v.x / s, v.y / s}; }
inline Vector2Int& operator+=(Vector2Int& a, Vector2Int b) { return a = a + b; }
inline Vector2Int& operator-=(Vector2Int& a, Vector2Int b) { return a = a - b; }
inline Vector2Int& operator*=(Vector2Int& a, int s) { return a = a * s; }
// Exact, unlike the float vectors, so equality is transitive and usable for hash keys.
constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

}  // namespace engine

// Sits outside namespace engine because a std template has to be specialised from a namespace that
// encloses std.
template <>
struct std::hash<engine::Vector2Int> {
    std::size_t operator()(const engine::Vector2Int& v) const noexcept {
        // Going through unsigned keeps a negative int from being sign-extended when size_t is
        // wider.
        const auto ux = static_cast<std::size_t>(static_cast<unsigned>(v.x));
        const auto uy = static_cast<std::size_t>(static_cast<unsigned>(v.y));
        // x and y are mixed differently so that swapped components do not simply cancel or match.
        // (0, 0) gives 0x7F4A7C15 and (0, 1) gives 0x7F4A7C16, while (1, 0) also brings in the
        // multiplier.
        return ux * 0x9E3779B97F4A7C15ull ^ (uy + 0x7F4A7C15ull + (ux << 6) + (ux >> 2));
    }
};
