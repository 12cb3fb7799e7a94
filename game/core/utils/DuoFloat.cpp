/*
 * Implements a pair of floats that serves as a range to draw from, blend across, clamp to or remap
 * between, and as a two-part number in the operators, which work end by end. The vector draws all
 * go through Random, one call per random component.
 */
#include "game/core/utils/DuoFloat.h"

#include "engine/math/Maths.h"
#include "engine/platform/Random.h"
#include "engine/text/NumberText.h"
#include "game/core/utils/DuoDivision.h"

namespace Veltrane {

float DuoFloat::Random() const { return engine::Random::Range(firstValue, secondValue); }

engine::Vector2 DuoFloat::rr() const {
    // Each component has its own draw, so the points fill a square rather than a diagonal line.
    const float x = Random();
    const float y = Random();
    return {x, y};
}

engine::Vector3 DuoFloat::rrr() const {
    const float x = Random();
    const float y = Random();
    const float z = Random();
    return {x, y, z};
}

engine::Vector3 DuoFloat::r0r() const {
    const float x = Random();
    const float z = Random();
    return {x, 0.0f, z};
}

// t is held to 0..1, so the result does not run past the ends.
float DuoFloat::Lerp(float t) const { return firstValue + engine::Maths::Clamp01(t) * (secondValue - firstValue); }

DuoFloat DuoFloat::Lerp(const DuoFloat& a, const DuoFloat& b, float t) {
    const float c = engine::Maths::Clamp01(t);
    return DuoFloat(a.firstValue + (b.firstValue - a.firstValue) * c,
                    a.secondValue + (b.secondValue - a.secondValue) * c);
}

float DuoFloat::Clamp(float value) const {
    // Expects firstValue <= secondValue: with (2, 5), 1 gives 2 and 7 gives 5.
    if (value < firstValue) return firstValue;
    return value < secondValue ? value : secondValue;
}

// The two ends of in must differ, as their distance is the divisor. Nothing is clamped: from (0,
// 10) to (100, 200), 5 gives 150 and 15 gives 250.
float DuoFloat::Remap(float value, const DuoFloat& in, const DuoFloat& out) {
    return out.firstValue +
        (value - in.firstValue) * (out.secondValue - out.firstValue) / (in.secondValue - in.firstValue);
}

DuoFloat DuoFloat::Remap(const DuoFloat& value, const DuoFloat& inMin, const DuoFloat& inMax, const DuoFloat& outMin,
                         const DuoFloat& outMax) {
    // Each end is remapped on its own, with its range put together from the matching ends of the
    // min and max pairs.
    return DuoFloat(Remap(value.firstValue, DuoFloat(inMin.firstValue, inMax.firstValue),
                          DuoFloat(outMin.firstValue, outMax.firstValue)),
                    Remap(value.secondValue, DuoFloat(inMin.secondValue, inMax.secondValue),
                          DuoFloat(outMin.secondValue, outMax.secondValue)));
}

std::string DuoFloat::ToString() const { return "(" + FormatValue(firstValue) + ", " + FormatValue(secondValue) + ")"; }

// DuoDouble prints through this as well, so a change of format affects both types.
std::string DuoFloat::FormatValue(double value) { return engine::NumberText::Fixed(value, 1); }

DuoFloat operator-(const DuoFloat& a) { return DuoFloat(-a.firstValue, -a.secondValue); }
DuoFloat operator+(const DuoFloat& a, const DuoFloat& b) {
    return DuoFloat(a.firstValue + b.firstValue, a.secondValue + b.secondValue);
}
DuoFloat operator-(const DuoFloat& a, const DuoFloat& b) {
    return DuoFloat(a.firstValue - b.firstValue, a.secondValue - b.secondValue);
}
DuoFloat operator*(const DuoFloat& a, const DuoFloat& b) {
    return DuoFloat(a.firstValue * b.firstValue, a.secondValue * b.secondValue);
}
DuoFloat operator/(const DuoFloat& a, const DuoFloat& b) {
    // Negative zero compares equal to zero and throws too.
    if (b.firstValue == 0.0f || b.secondValue == 0.0f) ThrowDivideByZero();
    return DuoFloat(a.firstValue / b.firstValue, a.secondValue / b.secondValue);
}
DuoFloat operator*(const DuoFloat& a, float f) { return DuoFloat(a.firstValue * f, a.secondValue * f); }
DuoFloat operator/(const DuoFloat& a, float f) {
    if (f == 0.0f) ThrowDivideByZero();
    return DuoFloat(a.firstValue / f, a.secondValue / f);
}

}  // namespace Veltrane
