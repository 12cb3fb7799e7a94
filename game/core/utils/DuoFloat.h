#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Veltrane {

// A range or pair of floats (delays, lifetimes, forces, pitch ranges). The
// ends are not ordered; every operation works for either order.
class DuoFloat {
public:
    float firstValue = 0.0f;
    float secondValue = 0.0f;

    DuoFloat() = default;
    DuoFloat(float first, float second) : firstValue(first), secondValue(second) {}
    DuoFloat(float value) : firstValue(value), secondValue(value) {}
    DuoFloat(int value) : DuoFloat(static_cast<float>(value)) {}
    DuoFloat(engine::Vector2 v) : firstValue(v.x), secondValue(v.y) {}

    static DuoFloat One() { return DuoFloat(1.0f, 1.0f); }
    static DuoFloat Zero() { return DuoFloat(0.0f, 0.0f); }
    static DuoFloat ZeroOne() { return DuoFloat(0.0f, 1.0f); }
    static DuoFloat OneZero() { return DuoFloat(1.0f, 0.0f); }
    static DuoFloat MinusOneOne() { return DuoFloat(-1.0f, 1.0f); }

    // Index 0 is the first end; every other index the second.
    float operator[](int index) const { return index == 0 ? firstValue : secondValue; }
    float Min() const { return firstValue < secondValue ? firstValue : secondValue; }
    float Max() const { return firstValue > secondValue ? firstValue : secondValue; }
    float x() const { return firstValue; }
    float y() const { return secondValue; }
    engine::Vector2 xy() const { return {firstValue, secondValue}; }
    engine::Vector2 yx() const { return {secondValue, firstValue}; }
    engine::Vector3 x0y() const { return {firstValue, 0.0f, secondValue}; }
    engine::Vector3 y0x() const { return {secondValue, 0.0f, firstValue}; }

    // Draws between the ends, both included.
    float Random() const;
    float r() const { return Random(); }
    // Independent draws in the order x, y, z.
    engine::Vector2 rr() const;
    engine::Vector3 rrr() const;
    engine::Vector3 r0r() const;

    float Lerp(float t) const;
    static DuoFloat Lerp(const DuoFloat& a, const DuoFloat& b, float t);
    float Clamp(float value) const;
    // Not clamped: values outside the input range map outside the output range.
    static float Remap(float value, const DuoFloat& inMinMax, const DuoFloat& outMinMax);
    static DuoFloat Remap(const DuoFloat& value, const DuoFloat& inMin, const DuoFloat& inMax, const DuoFloat& outMin,
                          const DuoFloat& outMax);
    static DuoFloat XZ(engine::Vector3 v) { return DuoFloat(v.x, v.z); }

    std::string ToString() const;
    // One decimal with "." whatever the locale: 1.5 -> "1.5", -3 -> "-3.0".
    static std::string FormatValue(double value);

    operator engine::Vector2() const { return xy(); }

    friend bool operator==(const DuoFloat&, const DuoFloat&) = default;
};

DuoFloat operator-(const DuoFloat& a);
DuoFloat operator+(const DuoFloat& a, const DuoFloat& b);
DuoFloat operator-(const DuoFloat& a, const DuoFloat& b);
DuoFloat operator*(const DuoFloat& a, const DuoFloat& b);
// Throws std::domain_error when an end of b is zero, so no infinities escape.
DuoFloat operator/(const DuoFloat& a, const DuoFloat& b);
DuoFloat operator*(const DuoFloat& a, float f);
DuoFloat operator/(const DuoFloat& a, float f);

}  // namespace Veltrane
