/*
 * Provides a 3D integer vector with exact arithmetic and comparison, and a hash for use as a key
 * in unordered containers. It widens implicitly to Vector3, and the float operations become
 * available that way. Coming back from Vector3 goes through one of three named conversions, so the
 * rounding is stated at the call. The hash and operator== both use all three components and must
 * stay in step if a field is added.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "engine/math/Maths.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // z may be left out, which places the vector in the z = 0 plane.
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}

    // Widening to float is what every caller wants, so it is implicit.
    constexpr operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }

    // Index 0 is x, 1 is y and every other index is z, so a bad index still lands on a field.
    int& operator[](int index) { return index == 0 ? x : (index == 1 ? y : z); }
    int operator[](int index) const { return index == 0 ? x : (index == 1 ? y : z); }

    // Stays in int, so the sum of the three squares must fit.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    // Converts to Vector3 first, so the squares are formed in float and not in int.
    float magnitude() const { return static_cast<Vector3>(*this).magnitude(); }

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Picks each component separately: (1, 5, 0) and (3, 2, 4) give (1, 2, 0).
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // The three conversions differ only in the Maths function applied to each component.
    static Vector3Int FloorToInt(Vector3 v) {
        return {Maths::FloorToInt(v.x), Maths::FloorToInt(v.y), Maths::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Maths::CeilToInt(v.x), Maths::CeilToInt(v.y), Maths::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(Vector3 v) {
        return {Maths::RoundToInt(v.x), Maths::RoundToInt(v.y), Maths::RoundToInt(v.z)};
    }
};

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3Int operator-(Vector3Int v) { return {-v.x, -v.y, -v.z}; }
// Multiplies component by component like Scale. Vector3 has no such operator, only scaling by a
// float.
constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vector3Int operator*(Vector3Int v, int s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3Int operator*(int s, Vector3Int v) { return {v.x * s, v.y * s, v.z * s}; }
// Integer division truncates toward zero, like the scalar operator.
constexpr Vector3Int operator/(Vector3Int v, int s) { return {v.x / s, v.y / s, v.z / s}; }
inline Vector3Int& operator+=(Vector3Int& a, Vector3Int b) { return a = a + b; }
inline Vector3Int& operator-=(Vector3Int& a, Vector3Int b) { return a = a - b; }
inline Vector3Int& operator*=(Vector3Int& a, int s) { return a = a * s; }
// Exact comparison, which hash keys need: a tolerance would let equal vectors have different
// hashes.
constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(Vector3Int a, Vector3Int b) { return !(a == b); }

}  // namespace engine

template <>
struct std::hash<engine::Vector3Int> {
    std::size_t operator()(const engine::Vector3Int& v) const noexcept {
        std::size_t h = 0;
        // Each round mixes the shifted previous value into the next, so the order of components
        // matters and (1, 2, 3) is not treated like (3, 2, 1). The added constant makes a zero
        // component count too: after the first round with c = 0, h is the constant and not 0. The
        // cast through unsigned avoids sign extension of negative components.
        for (int c : {v.x, v.y, v.z})
            h ^= static_cast<std::size_t>(static_cast<unsigned>(c)) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        return h;
    }
};
