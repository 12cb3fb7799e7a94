#include "game/core/utils/DuoInt.h"

#include <cmath>
#include <cstdint>

#include "engine/math/Maths.h"
#include "engine/platform/Random.h"
#include "game/core/utils/DuoDivision.h"
#include "game/core/utils/DuoFloat.h"

namespace Veltrane {

namespace {

// Integer overflow wraps, as the game's unchecked arithmetic did, instead of
// being undefined behaviour.
int WrapMultiply(int a, int b) { return static_cast<int>(static_cast<int64_t>(a) * b); }
int WrapDivide(int a, int b) { return static_cast<int>(static_cast<int64_t>(a) / b); }
}  // namespace

int DuoInt::Random() const {
    // The platform's integer draw excludes its upper end; one past it includes it.
    return engine::Random::Range(firstValue, secondValue + 1);
}

int DuoInt::Clamp(int value) const {
    if (value < firstValue) return firstValue;
    return value < secondValue ? value : secondValue;
}

int DuoInt::Lerp(float t) const {
    const float clamped = engine::Maths::Clamp01(t);
    const float x =
        clamped * (static_cast<float>(secondValue) - static_cast<float>(firstValue)) + static_cast<float>(firstValue);
    // Half-way values go to the even neighbour, as the game's rounding always did.
    const double rounded = std::nearbyint(static_cast<double>(x));
    return Clamp(engine::Maths::SafeToInt(rounded));
}

DuoFloat DuoInt::ToDuoFloat() const {
    return DuoFloat(static_cast<float>(firstValue), static_cast<float>(secondValue));
}

std::string DuoInt::ToString() const {
    return "(" + std::to_string(firstValue) + ", " + std::to_string(secondValue) + ")";
}

DuoInt operator*(const DuoInt& a, const DuoInt& b) {
    return DuoInt(WrapMultiply(a.firstValue, b.firstValue), WrapMultiply(a.secondValue, b.secondValue));
}

DuoInt operator/(const DuoInt& a, const DuoInt& b) {
    if (b.firstValue == 0 || b.secondValue == 0) ThrowDivideByZero();
    return DuoInt(WrapDivide(a.firstValue, b.firstValue), WrapDivide(a.secondValue, b.secondValue));
}

DuoInt operator*(const DuoInt& a, float f) {
    return DuoInt(engine::Maths::SafeToInt(static_cast<float>(a.firstValue) * f),
                  engine::Maths::SafeToInt(static_cast<float>(a.secondValue) * f));
}

DuoInt operator/(const DuoInt& a, float f) {
    if (f == 0.0f) ThrowDivideByZero();
    return DuoInt(engine::Maths::SafeToInt(static_cast<float>(a.firstValue) / f),
                  engine::Maths::SafeToInt(static_cast<float>(a.secondValue) / f));
}

}  // namespace Veltrane
