#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Maths.h"

namespace engine {

// 8-bit RGBA, as stored in textures and vertex colours.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel is clamped to [0, 1] and rounded to the nearest step (NaN becomes 0).
    Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Maths::Clamp01(t)); }
    // Results outside the byte range saturate.
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
        return {Mix(x.r, y.r, t), Mix(x.g, y.g, t), Mix(x.b, y.b, t), Mix(x.a, y.a, t)};
    }

    static std::uint8_t ToByte(float v) {
        return static_cast<std::uint8_t>(Maths::RoundToInt(Maths::Clamp01(v) * 255.0f));
    }

private:
    static std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float t) {
        const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
        return static_cast<std::uint8_t>(Maths::Clamp(Maths::RoundToInt(value), 0, 255));
    }
};

constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

}  // namespace engine
