/*
 * Draws from, clamps to, prints and combines pairs of doubles. All draws advance one shared
 * generator, while printing goes through DuoFloat, so both pair types read alike.
 */
#include "game/core/utils/DuoDouble.h"

#include <chrono>

#include "game/core/utils/DuoDivision.h"
#include "game/core/utils/DuoFloat.h"

namespace Veltrane {

std::mt19937_64& DuoDouble::Generator() {
    static std::mt19937_64 generator(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

double DuoDouble::Random() const {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // The ends may come in either order: (5, 2) with a draw of 0.5 gives 3.5.
    return firstValue + unit(Generator()) * (secondValue - firstValue);
}

double DuoDouble::Clamp(double value) const {
    // Expects firstValue <= secondValue. NaN fails both comparisons and comes out as secondValue.
    if (value < firstValue) return firstValue;
    return value < secondValue ? value : secondValue;
}

std::string DuoDouble::ToString() const {
    return "(" + FormatValue(firstValue) + ", " + FormatValue(secondValue) + ")";
}

std::string DuoDouble::FormatValue(double value) { return DuoFloat::FormatValue(value); }

DuoDouble operator*(const DuoDouble& a, const DuoDouble& b) {
    return DuoDouble(a.firstValue * b.firstValue, a.secondValue * b.secondValue);
}

DuoDouble operator/(const DuoDouble& a, const DuoDouble& b) {
    if (b.firstValue == 0.0 || b.secondValue == 0.0) ThrowDivideByZero();
    return DuoDouble(a.firstValue / b.firstValue, a.secondValue / b.secondValue);
}

}  // namespace Veltrane
