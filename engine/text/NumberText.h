#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Number <-> text in one fixed shape whatever the machine's locale: "." as the
// decimal separator, no digit grouping, never the C locale functions. Save
// files and game data depend on the text being identical everywhere.
class NumberText {
public:
    NumberText() = delete;

    static std::string ToString(int32_t value);
    static std::string ToString(int64_t value);
    static std::string ToString(uint32_t value);
    static std::string ToString(uint64_t value);

    // Shortest text that reads back to the same value (a float is judged as
    // a float, so 0.1f gives "0.1"). Integral values have no point ("1",
    // "-0"); scientific form "1E+15", "1.5E-05" when the decimal exponent is
    // below -4 or 15 and above; "NaN", "Infinity", "-Infinity".
    static std::string ToString(float value);
    static std::string ToString(double value);

    // `decimals` fixed fraction digits (clamped to 0..100), rounded half away
    // from zero on the exact binary value: 0.125 -> "0.13", 1.005 -> "1.00"
    // (the double is just below 1.005). Negative values keep their sign even
    // when they round to zero: -0.001 -> "-0.00". NaN / infinities as above.
    static std::string Fixed(double value, int decimals);

    // Optional surrounding whitespace and one leading sign; digits only for
    // integers; for floats "." decimals and an exponent ("1.5e-3"), plus
    // "NaN", "Infinity"/"inf". Empty text, stray characters and integers
    // out of range are rejected. A float too large for its type gives
    // +-infinity, one too small gives +-0 (as the game's old runtime did).
    // On failure `out` is left untouched.
    static bool TryParseInt(std::string_view text, int32_t& out);
    static bool TryParseInt64(std::string_view text, int64_t& out);
    static bool TryParseFloat(std::string_view text, float& out);
    static bool TryParseDouble(std::string_view text, double& out);

    // Decimal exponent (d.ddd form) from which ToString switches to
    // scientific notation, for float and double alike.
    static constexpr int kScientificFromExponent = 15;
};

}  // namespace engine
