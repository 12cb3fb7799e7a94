/*
 * Draws, prints, multiplies and divides pairs of vectors component by component. The first vector
 * of one pair is combined only with the first of the other, and the second with the second.
 */
#include "game/core/utils/DuoVector3.h"

#include "engine/platform/Random.h"
#include "game/core/utils/DuoDivision.h"
#include "game/core/utils/DuoFloat.h"

namespace Veltrane {

namespace {
bool HasZeroComponent(engine::Vector3 v) { return v.x == 0.0f || v.y == 0.0f || v.z == 0.0f; }
engine::Vector3 Multiply(engine::Vector3 a, engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
engine::Vector3 Divide(engine::Vector3 a, engine::Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
}  // namespace

engine::Vector3 DuoVector3::Random() const {
    // Separate statements fix the draw order, so the same generator state gives the same vector.
    const float x = engine::Random::Range(firstValue.x, secondValue.x);
    const float y = engine::Random::Range(firstValue.y, secondValue.y);
    const float z = engine::Random::Range(firstValue.z, secondValue.z);
    return {x, y, z};
}

std::string DuoVector3::ToString() const {
    // The pair (0, 1, 0) and (2, 1.5, 0) reads "[(0.0, 1.0, 0.0), (2.0, 1.5, 0.0)]".
    return "[" + FormatValue(firstValue) + ", " + FormatValue(secondValue) + "]";
}

std::string DuoVector3::FormatValue(engine::Vector3 v) {
    return "(" + DuoFloat::FormatValue(v.x) + ", " + DuoFloat::FormatValue(v.y) + ", " + DuoFloat::FormatValue(v.z) +
        ")";
}

DuoVector3 operator*(const DuoVector3& a, const DuoVector3& b) {
    return DuoVector3(Multiply(a.firstValue, b.firstValue), Multiply(a.secondValue, b.secondValue));
}

DuoVector3 operator/(const DuoVector3& a, const DuoVector3& b) {
    // Tested before anything is divided: one zero among the six divisors, -0.0 included, rejects
    // the whole pair.
    if (HasZeroComponent(b.firstValue) || HasZeroComponent(b.secondValue)) ThrowDivideByZero();
    return DuoVector3(Divide(a.firstValue, b.firstValue), Divide(a.secondValue, b.secondValue));
}

}  // namespace Veltrane
