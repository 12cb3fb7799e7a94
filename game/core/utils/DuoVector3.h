#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace Veltrane {

// A pair of 3D vectors: a box of positions or forces to draw from.
class DuoVector3 {
public:
    engine::Vector3 firstValue;
    engine::Vector3 secondValue;

    DuoVector3() = default;
    DuoVector3(engine::Vector3 first, engine::Vector3 second) : firstValue(first), secondValue(second) {}
    explicit DuoVector3(engine::Vector3 value) : firstValue(value), secondValue(value) {}

    static DuoVector3 One() { return DuoVector3(engine::Vector3(1, 1, 1)); }
    static DuoVector3 Zero() { return DuoVector3(engine::Vector3(0, 0, 0)); }

    // Each component drawn independently between the two ends, x then y then z.
    engine::Vector3 Random() const;
    std::string ToString() const;
    static std::string FormatValue(engine::Vector3 v);
};

DuoVector3 operator*(const DuoVector3& a, const DuoVector3& b);
// Throws std::domain_error when any component of b is zero.
DuoVector3 operator/(const DuoVector3& a, const DuoVector3& b);

}  // namespace Veltrane
