#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// One argument of Format. Built implicitly from the numeric types, bool and
// text. Other integer types widen to the 32- or 64-bit type of the same
// signedness (so a short -1 prints "FFFFFFFF" in hexadecimal), enums go by
// their underlying integer, and a plain `char` is a one-character text, as a
// character argument printed in the game's old runtime.
struct FormatArg {
    using Value = std::variant<int32_t, int64_t, uint32_t, uint64_t, float, double, bool, std::string>;
    Value value;

    FormatArg(int32_t v) : value(v) {}
    FormatArg(int64_t v) : value(v) {}
    FormatArg(uint32_t v) : value(v) {}
    FormatArg(uint64_t v) : value(v) {}
    FormatArg(float v) : value(v) {}
    FormatArg(double v) : value(v) {}
    FormatArg(long double v) : value(static_cast<double>(v)) {}
    FormatArg(bool v) : value(v) {}
    FormatArg(char v) : value(std::string(1, v)) {}
    FormatArg(const char* v) : value(std::string(v != nullptr ? v : "")) {}
    FormatArg(std::string_view v) : value(std::string(v)) {}
    FormatArg(const std::string& v) : value(v) {}
    FormatArg(std::string&& v) : value(std::move(v)) {}

    template <class T>
    requires((std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) || std::is_enum_v<T>)
        FormatArg(T v)
        : value(Widen(v)) {}

private:
    template <class T>
    static Value Widen(T v) {
        if constexpr (std::is_enum_v<T>) {
            return Widen(static_cast<std::underlying_type_t<T>>(v));
        } else if constexpr (std::is_signed_v<T>) {
            if constexpr (sizeof(T) <= 4)
                return static_cast<int32_t>(v);
            else
                return static_cast<int64_t>(v);
        } else {
            if constexpr (sizeof(T) <= 4)
                return static_cast<uint32_t>(v);
            else
                return static_cast<uint64_t>(v);
        }
    }
};

// Composite formatting of "{index[,alignment][:formatString]}" items, as the
// game's text data was written for:
//   - "{{" and "}}" are literal braces; spaces may follow the index and
//     surround the alignment ("{0 , -4}").
//   - alignment pads with spaces to that many characters (UTF-8 code points):
//     positive right-aligns, negative left-aligns; longer text is not cut.
//   - format strings: see FormatValue.
//
// Malformed input never throws. One warning beginning
// "[Format]: malformed format string" is logged per call (it quotes the
// format text, never the arguments) and every bad piece is copied verbatim
// while the rest is still formatted:
//   - a lone "}" is kept as "}"                  "{0}}" -> "7}"
//   - a bad item (non-numeric index, index past the arguments, unknown or
//     unsupported format letter for the argument, alignment beyond +-1000,
//     precision beyond 100, "{" inside the item's format string) is copied
//     from its "{" through the first "}" after it; if another "{" comes
//     first the copy stops just before it, and with no "}" at all it runs to
//     the end:                                   "{x} {0}" -> "{x} 7",
//                                                "{0" -> "{0", "{" -> "{".
std::string Format(std::string_view format, std::span<const FormatArg> args);

// Any other argument list (a std::vector<FormatArg>, say) goes to the span form.
template <class... A>
requires(std::is_constructible_v<FormatArg, const A&>&&...) std::string
    Format(std::string_view format, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> packed{FormatArg(args)...};
    return Format(format, std::span<const FormatArg>(packed.data(), packed.size()));
}

// One value as `value.ToString(formatString)` gave it in the old runtime:
//   integers: D[n] (at least n digits, sign kept), X/x[n] (hexadecimal of the
//     argument's own width in two's complement), plus everything floats take
//     except R.
//   floats and integers: F[n] fixed (default 2), N[n] fixed with ","
//     grouping (default 2), P[n] value*100 then " %" (default 2),
//     E/e[n] d.ddddddE+ddd (default 6), G/g[n] default text or at most n
//     significant digits, R (floats only) default text, and custom patterns
//     of '0' (forced digit), '#' (optional digit), '.', ',' (grouping between
//     digit placeholders; right before the point or at the end it divides by
//     1000), '%' (times 100), "'quoted'" or \-escaped literals, up to three
//     ';'-separated sections (positive;negative;zero) and any other literal
//     text. Custom exponent forms ("0.0E+0") are not supported: the letters
//     print as literals.
//   Rounding is half away from zero on the exact binary value. NaN and
//   infinities print "NaN", "Infinity", "-Infinity" whatever the format.
//   C (currency) is not supported: a warning is logged and the default
//   text is used.
//   bool prints "True"/"False"; text prints verbatim; both ignore the format.
// A format the value cannot take logs the malformed-format warning and gives
// the default text.
std::string FormatValue(const FormatArg& value, std::string_view formatString);

}  // namespace engine
