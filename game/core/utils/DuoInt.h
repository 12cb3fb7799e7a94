#pragma once

#include <string>

#include "engine/math/Vector2Int.h"

namespace Veltrane {

class DuoFloat;

// A range or pair of integers set on components and data assets. The ends are
// not ordered; every operation works for either order.
class DuoInt {
public:
    int firstValue = 0;
    int secondValue = 0;

    DuoInt() = default;
    DuoInt(int first, int second) : firstValue(first), secondValue(second) {}
    explicit DuoInt(int value) : firstValue(value), secondValue(value) {}
    explicit DuoInt(engine::Vector2Int v) : firstValue(v.x), secondValue(v.y) {}

    static DuoInt One() { return DuoInt(1, 1); }
    static DuoInt Zero() { return DuoInt(0, 0); }

    // Both ends included.
    int Random() const;
    // Below the first end gives the first end, else at most the second end;
    // reversed ends are deliberately not swapped.
    int Clamp(int value) const;
    int Lerp(float t) const;
    DuoFloat ToDuoFloat() const;
    std::string ToString() const;

    operator engine::Vector2Int() const { return {firstValue, secondValue}; }

    friend bool operator==(const DuoInt&, const DuoInt&) = default;
};

// Pair division throws std::domain_error for a zero end before computing.
DuoInt operator*(const DuoInt& a, const DuoInt& b);
DuoInt operator/(const DuoInt& a, const DuoInt& b);
DuoInt operator*(const DuoInt& a, float f);
DuoInt operator/(const DuoInt& a, float f);

}  // namespace Veltrane
