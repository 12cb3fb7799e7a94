/*
 * Defines a float colour with its named constants, interpolation and arithmetic. The operators
 * work on each channel, alpha included, and neither they nor the constructors clamp, so results
 * may leave [0, 1]. Compound assignments go through the plain operators, and comparison goes
 * through Vector4.
 */
#pragma once

#include "engine/math/Maths.h"
#include "engine/math/Vector4.h"

namespace engine {

// Linear RGBA with float channels, normally in [0, 1] (HDR values are allowed).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a default-constructed colour equals black() and not clear().
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Explicit, while the way back to Vector4 is implicit: a vector does not silently become a
    // colour.
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vector4() const { return {r, g, b, a}; }

    // There is no range check: every index other than 0, 1 and 2 reaches alpha.
    float& operator[](int index) { return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a)); }
    float operator[](int index) const { return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a)); }

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }

    // Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out, so an opaque black still gives 0. HDR channels can push the result above
    // 1.
    constexpr float maxColorComponent() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }

    static Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Maths::Clamp01(t)); }
    // A t outside [0, 1] extrapolates: from 0.2 to 0.6 at t = 1.5 a channel becomes 0.8.
    static constexpr Color LerpUnclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }

    // Hue, saturation and value all in [0, 1] (hue is a fraction of the colour wheel).
    static void RGBToHSV(Color color, float& h, float& s, float& v);
    // Opaque result; the hue wraps, saturation and value are clamped to [0, 1].
    static Color HSVToRGB(float h, float s, float v);
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
// Alpha is subtracted as well, so the difference of two opaque colours has alpha 0.
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Channel by channel, as for a tint: white() leaves the other colour unchanged and clear() gives
// all zeros.
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Scales alpha too; to dim a colour and keep its opacity, restore alpha afterwards.
constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, Color c) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
// No check for zero: a zero divisor gives infinite or NaN channels.
constexpr Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
inline Color& operator+=(Color& x, Color y) { return x = x + y; }
inline Color& operator-=(Color& x, Color y) { return x = x - y; }
inline Color& operator*=(Color& x, Color y) { return x = x * y; }
inline Color& operator*=(Color& x, float s) { return x = x * s; }
// Approximate, like the vectors.
constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
// Defined as the negation of ==, so it shares the tolerance: colours that differ very slightly
// count as equal here too.
constexpr bool operator!=(Color x, Color y) { return !(x == y); }

}  // namespace engine
