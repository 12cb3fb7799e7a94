#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A finite number as a plain run of decimal digits, so that rounding can be
// done the way the game's text expects (half away from zero on the exact
// digits) instead of the half-to-even rule of the standard library. Shared by
// NumberText and Format; not meant for game code.
struct DecimalDigits {
    bool negative = false;
    // Significant digits without leading or trailing zeros; empty means zero.
    std::string digits;
    // How many of `digits` sit before the decimal point (may be negative or
    // larger than digits.size()): value = 0.digits * 10^pointPosition.
    int pointPosition = 0;

    // Every digit of the binary value (a double has a finite decimal expansion).
    static DecimalDigits Exact(double value);
    // The shortest digits that read back to the same value.
    static DecimalDigits Shortest(double value);
    static DecimalDigits Shortest(float value);
    static DecimalDigits FromInteger(uint64_t magnitude, bool negative);

    bool IsZero() const { return digits.empty(); }
    // Decimal exponent of the first digit in d.ddd form (0 for zero).
    int Exponent() const { return IsZero() ? 0 : pointPosition - 1; }
    void ScaleByPowerOfTen(int power);
    void RoundToFraction(int decimals);
    void RoundToSignificant(int count);

    // Integer digits, optionally grouped with ","; empty for a zero integer part.
    std::string IntegerPart(bool grouping) const;
    // Exactly `count` digits after the point (no rounding here).
    std::string FractionPart(int count) const;

    // Text builders. The sign is kept for negative values even when they
    // round to zero ("-0.00"), as the standard library's fixed output does.
    static std::string FixedText(DecimalDigits value, int decimals, bool grouping);
    static std::string ScientificText(DecimalDigits value, int decimals, char exponentLetter,
                                      int minimumExponentDigits);
    // Fixed when -5 < exponent < scientificFrom, scientific otherwise; no
    // rounding and no trailing zeros. Exponent with sign and two digits or more.
    static std::string GeneralText(const DecimalDigits& value, int scientificFrom, char exponentLetter);

private:
    void KeepDigits(int count);
    void Trim();
};

}  // namespace engine
