/*
 * Fills numbered items such as "{0,8:F2}" in a string with argument values. Format scans for
 * braces and hands each item to FormatItem, which parses it and calls TryFormatValue; FormatValue
 * enters at that same step. From there a value gets its default text, a letter format through
 * StandardText or a custom pattern through CustomText, with DecimalDigits doing the rounding. A
 * format that does not fit travels back up as nullopt or false, and the two public functions then
 * log a warning and fall back to verbatim or default text.
 */
#include "engine/text/Format.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/text/DecimalDigits.h"
#include "engine/text/NumberText.h"

namespace engine {

namespace {

constexpr std::string_view kMalformedWarning = "[Format]: malformed format string";
constexpr int kMaxAlignment = 1000;
constexpr int kMaxPrecision = 100;
constexpr size_t kMaxQuotedFormatLength = 120;

void WarnMalformed(std::string_view format) {
    std::string message(kMalformedWarning);
    message += " \"";
    if (format.size() > kMaxQuotedFormatLength) {
        message.append(format.substr(0, kMaxQuotedFormatLength));
        message += "...";
    } else {
        message.append(format);
    }
    message += '"';
    Log::Warning(message);
}

// Everything a numeric format needs to know about an argument.
struct Number {
    bool isInteger = false;
    bool isSingle = false;  // float: default text is the float's shortest form
    bool negative = false;
    uint64_t magnitude = 0;  // integers
    uint64_t bits = 0;  // integers: two's complement in the argument's width
    int hexDigits = 8;
    double real = 0;  // floats (a float widens exactly)
};

// Gives nullopt for bool and text, which tells the caller that a numeric format has no meaning for
// the value.
std::optional<Number> NumberOf(const FormatArg::Value& value) {
    Number n;
    if (const auto* v = std::get_if<int32_t>(&value)) {
        n.isInteger = true;
        n.negative = *v < 0;
        // Going through uint32_t keeps the pattern 32 bits wide: -1 becomes FFFFFFFF in hex, not
        // sixteen F digits.
        n.bits = static_cast<uint32_t>(*v);
        // Widened and negated as unsigned, so the smallest int32_t gives 2147483648 without
        // overflow.
        n.magnitude = n.negative ? 0u - static_cast<uint64_t>(static_cast<int64_t>(*v)) : static_cast<uint64_t>(*v);
    } else if (const auto* v = std::get_if<int64_t>(&value)) {
        n.isInteger = true;
        n.negative = *v < 0;
        n.bits = static_cast<uint64_t>(*v);
        // Unsigned negation is defined for the smallest int64_t too and gives 2^63.
        n.magnitude = n.negative ? 0u - n.bits : n.bits;
        n.hexDigits = 16;
    } else if (const auto* v = std::get_if<uint32_t>(&value)) {
        n.isInteger = true;
        n.bits = n.magnitude = *v;
    } else if (const auto* v = std::get_if<uint64_t>(&value)) {
        n.isInteger = true;
        n.bits = n.magnitude = *v;
        n.hexDigits = 16;
    } else if (const auto* v = std::get_if<float>(&value)) {
        n.isSingle = true;
        n.real = *v;
    } else if (const auto* v = std::get_if<double>(&value)) {
        n.real = *v;
    } else {
        return std::nullopt;
    }
    return n;
}

std::string DefaultText(const FormatArg::Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else
                return NumberText::ToString(v);
        },
        value);
}

// Exact digits make rounding follow the stored value: 2.675 is held as 2.67499..., so two decimals
// give 2.67.
DecimalDigits DigitsOf(const Number& n) {
    return n.isInteger ? DecimalDigits::FromInteger(n.magnitude, n.negative) : DecimalDigits::Exact(n.real);
}

// A float was widened for its exact digits; narrowing it restores the same value, so ToString gets
// a float again.
std::string DefaultNumberText(const Number& n, const FormatArg::Value& value) {
    return n.isInteger ? DefaultText(value)
                       : (n.isSingle ? NumberText::ToString(static_cast<float>(n.real)) : NumberText::ToString(n.real));
}

// ---- Custom patterns ("0.00", "#,##0", "0.#;(0.#);zero") ----

// Splits on ';' outside quotes and escapes; at most three sections.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            // Steps over the escaped character, so an escaped ';' does not split.
            ++i;
        } else if (c == ';' && sections.size() < 2) {
            // After two cuts the rest is the third section, and further ';' characters in it are
            // plain literals.
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    // Runs even for a pattern without ';', so there is at least one section and CustomText can
    // take the first.
    sections.push_back(pattern.substr(start));
    return sections;
}

// The counts Analyse takes from one section before Render writes a digit. "#,##0.0#" gives 4
// integer placeholders with a minimum of 1, at most 2 and at least 1 fraction digits, and
// grouping.
struct PatternLayout {
    int integerPlaceholders = 0;
    int minimumInteger = 0;
    int maximumFraction = 0;
    int minimumFraction = 0;
    bool grouping = false;
    int thousandsScale = 0;
    int percents = 0;
};

// Calls `literal(text)` for literal pieces and `special(char)` for pattern
// characters, resolving quotes and escapes once for both passes.
template <class Literal, class Special>
void WalkPattern(std::string_view section, Literal literal, Special special) {
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '\'' || c == '"') {
            const size_t close = section.find(c, i + 1);
            // A quote that is not closed makes the rest of the section literal.
            const size_t end = close == std::string_view::npos ? section.size() : close;
            literal(section.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '\\') {
            // A backslash at the very end has nothing to escape and writes nothing.
            if (i + 1 < section.size()) literal(section.substr(++i, 1));
        } else if (c == '0' || c == '#' || c == '.' || c == ',' || c == '%') {
            special(c);
        } else {
            literal(section.substr(i, 1));
        }
    }
}

PatternLayout Analyse(std::string_view section) {
    PatternLayout layout;
    bool inFraction = false;
    int firstZero = -1;
    int pendingCommas = 0;
    WalkPattern(
        section, [](std::string_view) {},
        [&](char c) {
            if (c == '%') {
                ++layout.percents;
            } else if (c == '.') {
                if (!inFraction) {
                    inFraction = true;
                    // Commas directly before the point divide by a thousand each. Only the first
                    // point counts.
                    layout.thousandsScale = pendingCommas;
                    pendingCommas = 0;
                }
            } else if (c == ',') {
                // Commas ahead of the first digit placeholder or after the point have no effect on
                // the layout.
                if (!inFraction && layout.integerPlaceholders > 0) ++pendingCommas;
            } else if (inFraction) {
                ++layout.maximumFraction;
                // The last '0' sets the minimum, so "0.0#0" always shows three fraction digits.
                if (c == '0') layout.minimumFraction = layout.maximumFraction;
            } else {
                // A digit placeholder after the commas proves they stand between digits, so they
                // mean grouping and no longer count as scaling.
                if (pendingCommas > 0) layout.grouping = true;
                pendingCommas = 0;
                if (c == '0' && firstZero < 0) firstZero = layout.integerPlaceholders;
                ++layout.integerPlaceholders;
            }
        });
    // Without a point, commas at the end do the scaling: "0,," shows 1234567 as 1.
    if (!inFraction) layout.thousandsScale = pendingCommas;
    // Placeholders from the first '0' onwards all count as required, so "0##" pads to three
    // digits.
    layout.minimumInteger = firstZero < 0 ? 0 : layout.integerPlaceholders - firstZero;
    return layout;
}

DecimalDigits ScaleAndRound(DecimalDigits value, const PatternLayout& layout) {
    // Scaling goes first so that rounding applies to the shown number: 0.126 with "0%" becomes
    // 12.6 and then 13.
    value.ScaleByPowerOfTen(2 * layout.percents - 3 * layout.thousandsScale);
    value.RoundToFraction(layout.maximumFraction);
    return value;
}

std::string Render(std::string_view section, const PatternLayout& layout, const DecimalDigits& value, bool minusSign) {
    std::string out = minusSign ? "-" : "";
    std::string integer = value.IntegerPart(false);
    // A value below 1 has no integer digits, so "#.##" writes 0.5 as ".5", while "0.##" pads it to
    // "0.5".
    if (static_cast<int>(integer.size()) < layout.minimumInteger)
        integer.insert(0, static_cast<size_t>(layout.minimumInteger) - integer.size(), '0');
    // Takes the full fraction, then drops the optional zeros: 1.5 under "0.0##" goes from "500" to
    // "5".
    std::string fraction = value.FractionPart(layout.maximumFraction);
    while (static_cast<int>(fraction.size()) > layout.minimumFraction && fraction.back() == '0') fraction.pop_back();

    const int length = static_cast<int>(integer.size());
    // Emits the integer digit at position k (1 = units), then a group comma.
    auto emitDigit = [&](int k) {
        out.push_back(integer[static_cast<size_t>(length - k)]);
        // The comma depends on the digit's distance from the units, not on where the pattern has
        // its commas.
        if (layout.grouping && k > 1 && (k - 1) % 3 == 0) out.push_back(',');
    };
    int remaining = layout.integerPlaceholders;
    bool inFraction = false;
    size_t fractionIndex = 0;
    WalkPattern(
        section, [&](std::string_view text) { out.append(text); },
        [&](char c) {
            if (c == '%') {
                out.push_back('%');
            } else if (c == ',') {
                // grouping or scaling, handled through the layout
            } else if (c == '.') {
                if (inFraction) return;
                inFraction = true;
                // With no placeholder before the point, the integer digits still have to go
                // somewhere: ".00" writes 12.5 as "12.50".
                if (layout.integerPlaceholders == 0)
                    for (int k = length; k >= 1; --k) emitDigit(k);
                // The point disappears with the fraction, so "0.##" writes 3 as "3".
                if (!fraction.empty()) out.push_back('.');
            } else if (inFraction) {
                if (fractionIndex < fraction.size()) out.push_back(fraction[fractionIndex]);
                ++fractionIndex;
            } else {
                // Counts placeholders down to 1 for the units, which lines pattern and number up
                // at the point.
                const int position = remaining--;
                // The first placeholder also writes the digits the pattern has no room for: 12345
                // under "00" puts out 3, 4 and 5 places from the right here, then the last two one
                // by one.
                if (position == layout.integerPlaceholders)
                    for (int k = length; k > position; --k) emitDigit(k);
                // A '#' beyond the number's length writes nothing.
                if (position <= length) emitDigit(position);
            }
        });
    return out;
}

std::string CustomText(const DecimalDigits& value, std::string_view pattern) {
    const std::vector<std::string_view> sections = SplitSections(pattern);
    std::string_view section = sections[0];
    bool ownSign = false;  // the negative and zero sections write their own sign
    // An empty second section falls back to the first one, which then gets the automatic minus
    // sign.
    if (value.negative && !value.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        ownSign = true;
    }
    PatternLayout layout = Analyse(section);
    DecimalDigits shown = ScaleAndRound(value, layout);
    // Tested after rounding, so 0.001 under "0.0;(0.0);zero" uses the third section. That section
    // has its own placeholders, so the original value is laid out and rounded afresh.
    if (shown.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
        ownSign = true;
        layout = Analyse(section);
        shown = ScaleAndRound(value, layout);
    }
    // The minus sign is also left out when rounding gives zero: -0.001 under "0.00" shows "0.00".
    return Render(section, layout, shown, !ownSign && shown.negative && !shown.IsZero());
}

// ---- Standard formats ("F2", "X8", ...) ----

struct StandardFormat {
    char letter = 0;
    int precision = -1;  // -1: none given
};

// A letter followed only by digits is a standard format; anything else is a
// custom pattern. Precision beyond the limit makes the format unusable.
std::optional<StandardFormat> ParseStandard(std::string_view format, bool& tooPrecise) {
    tooPrecise = false;
    if (format.empty()) return std::nullopt;
    const char letter = format.front();
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
    StandardFormat result{letter, -1};
    if (format.size() == 1) return result;
    for (const char c : format.substr(1))
        if (c < '0' || c > '9') return std::nullopt;
    const std::string_view digits = format.substr(1);
    int precision = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    // Covers both a number too long for int and one over the limit, such as "F101". The letter is
    // still returned so that the caller reports a bad format and does not read it as a custom
    // pattern.
    if (parsed.ec != std::errc{} || precision > kMaxPrecision) {
        tooPrecise = true;
        return result;
    }
    result.precision = precision;
    return result;
}

std::string HexText(const Number& n, bool upper, int minimumDigits) {
    char buffer[32];
    // Uses the two's complement bits, so negative integers need no sign. to_chars writes
    // lower-case letters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n.bits, 16);
    std::string text(buffer, result.ptr);
    if (upper)
        for (char& c : text)
            if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    // A precision of -1, meaning none given, pads nothing.
    if (static_cast<int>(text.size()) < minimumDigits)
        text.insert(0, static_cast<size_t>(minimumDigits) - text.size(), '0');
    return text;
}

std::optional<std::string> StandardText(const Number& n, const FormatArg::Value& value, StandardFormat format) {
    // Clearing this bit makes an ASCII letter upper case; ParseStandard has already made sure it
    // is a letter.
    const char upper = static_cast<char>(format.letter & ~0x20);
    const bool lowerCase = format.letter != upper;
    const int p = format.precision;
    if (upper == 'D' || upper == 'X') {
        if (!n.isInteger) return std::nullopt;
        if (upper == 'X') return HexText(n, !lowerCase, p);
        std::string digits =
            n.negative ? NumberText::ToString(n.magnitude).insert(0, "-") : NumberText::ToString(n.magnitude);
        // The sign does not count towards the precision and stays in front of the zeros: -5 with
        // "D3" gives "-005".
        const size_t signLength = n.negative ? 1 : 0;
        if (static_cast<int>(digits.size() - signLength) < p)
            digits.insert(signLength, static_cast<size_t>(p) - (digits.size() - signLength), '0');
        return digits;
    }
    if (upper == 'R' && n.isInteger) return std::nullopt;
    if (upper != 'F' && upper != 'N' && upper != 'P' && upper != 'E' && upper != 'G' && upper != 'R' && upper != 'C')
        return std::nullopt;
    // Has to come before DigitsOf, because infinity and NaN have no digits to parse.
    if (!n.isInteger && !std::isfinite(n.real)) return NumberText::ToString(n.real);

    switch (upper) {
    case 'F':
        return DecimalDigits::FixedText(DigitsOf(n), p < 0 ? 2 : p, false);
    case 'N':
        return DecimalDigits::FixedText(DigitsOf(n), p < 0 ? 2 : p, true);
    case 'P': {
        DecimalDigits digits = DigitsOf(n);
        // Moves the decimal point instead of multiplying the double, so no binary error creeps in:
        // 0.125 with "P0" becomes 12.5 and then "13 %".
        digits.ScaleByPowerOfTen(2);
        return DecimalDigits::FixedText(digits, p < 0 ? 2 : p, false) + " %";
    }
    case 'E':
        // 1234.5 with "E2" gives "1.23E+003".
        return DecimalDigits::ScientificText(DigitsOf(n), p < 0 ? 6 : p, lowerCase ? 'e' : 'E', 3);
    case 'G': {
        // "G" and "G0" do no rounding and give the default text.
        if (p <= 0) return DefaultNumberText(n, value);
        DecimalDigits digits = DigitsOf(n);
        digits.RoundToSignificant(p);
        // The precision is also the switch to scientific form: 1234567 with "G3" has exponent 6
        // and gives "1.23E+06".
        return DecimalDigits::GeneralText(digits, p, lowerCase ? 'e' : 'E');
    }
    case 'C':
        Log::Warning("[Format]: currency format is not supported, using the default text");
        return DefaultNumberText(n, value);
    default:
        return DefaultNumberText(n, value);  // 'R'
    }
}

// nullopt when the format cannot be applied to the value.
std::optional<std::string> TryFormatValue(const FormatArg& arg, std::string_view formatString) {
    if (formatString.empty()) return DefaultText(arg.value);
    const std::optional<Number> number = NumberOf(arg.value);
    if (!number) return DefaultText(arg.value);  // bool and text ignore the format
    bool tooPrecise = false;
    if (const auto standard = ParseStandard(formatString, tooPrecise)) {
        if (tooPrecise) return std::nullopt;
        return StandardText(*number, arg.value, *standard);
    }
    // A custom pattern has no place for infinity or NaN, so its literals are dropped too.
    if (!number->isInteger && !std::isfinite(number->real)) return NumberText::ToString(number->real);
    return CustomText(DigitsOf(*number), formatString);
}

// Counts the bytes that do not continue a UTF-8 character, so a two-byte letter takes one column
// when an item is aligned.
size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Formats the item whose "{" is at `start`; on success appends it and sets
// `next` past its "}".
bool FormatItem(std::string_view format, size_t start, std::span<const FormatArg> args, std::string& out,
                size_t& next) {
    const size_t n = format.size();
    size_t i = start + 1;
    auto skipSpaces = [&] {
        while (i < n && format[i] == ' ') ++i;
    };

    if (i >= n || !IsDigit(format[i])) return false;
    size_t index = 0;
    while (i < n && IsDigit(format[i])) {
        index = index * 10 + static_cast<size_t>(format[i] - '0');
        // Checking at each digit also keeps a long run of digits from overflowing the index.
        if (index >= args.size()) return false;
        ++i;
    }
    if (index >= args.size()) return false;
    skipSpaces();

    int alignment = 0;
    if (i < n && format[i] == ',') {
        ++i;
        skipSpaces();
        bool left = false;
        if (i < n && format[i] == '-') {
            left = true;
            ++i;
        }
        if (i >= n || !IsDigit(format[i])) return false;
        while (i < n && IsDigit(format[i])) {
            alignment = alignment * 10 + (format[i] - '0');
            // Stops inside the loop, before the number can outgrow int.
            if (alignment > kMaxAlignment) return false;
            ++i;
        }
        if (left) alignment = -alignment;
        skipSpaces();
    }

    std::string_view formatString;
    if (i < n && format[i] == ':') {
        const size_t begin = ++i;
        // The format ends at the first '}', even inside quotes, and an opening brace makes the
        // item malformed.
        while (i < n && format[i] != '}') {
            if (format[i] == '{') return false;
            ++i;
        }
        formatString = format.substr(begin, i - begin);
    }
    if (i >= n || format[i] != '}') return false;

    // Nothing has been appended up to this point, so on failure the caller can still copy the
    // whole item verbatim.
    const std::optional<std::string> text = TryFormatValue(args[index], formatString);
    if (!text) return false;
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    const size_t length = CodePointCount(*text);
    const size_t padding = width > length ? width - length : 0;
    // A positive alignment pads in front and a negative one behind: 42 becomes "   42" with 5 and
    // "42   " with -5.
    if (alignment > 0) out.append(padding, ' ');
    out += *text;
    if (alignment < 0) out.append(padding, ' ');
    next = i + 1;
    return true;
}

// End of the verbatim copy of a bad item starting at `start`.
size_t BadItemEnd(std::string_view format, size_t start) {
    // Stops before the next '{' so that a good item after a bad one still works: in "{x {0}" only
    // "{x " is copied.
    for (size_t i = start + 1; i < format.size(); ++i) {
        if (format[i] == '}') return i + 1;
        if (format[i] == '{') return i;
    }
    return format.size();
}

}  // namespace

std::string Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    bool malformed = false;
    size_t i = 0;
    while (i < format.size()) {
        const size_t brace = format.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        out.append(format.substr(i, brace - i));
        i = brace;
        // Tested before anything else, so "{{0}}" comes out as "{0}" and is not taken for an item.
        const bool doubled = i + 1 < format.size() && format[i + 1] == format[i];
        if (doubled) {
            out.push_back(format[i]);
            i += 2;
        } else if (format[i] == '}') {
            malformed = true;
            out.push_back('}');
            ++i;
        } else {
            size_t next = i;
            if (FormatItem(format, i, args, out, next)) {
                i = next;
            } else {
                malformed = true;
                const size_t end = BadItemEnd(format, i);
                out.append(format.substr(i, end - i));
                i = end;
            }
        }
    }
    // One warning for the whole string, however many items were bad.
    if (malformed) WarnMalformed(format);
    return out;
}

std::string FormatValue(const FormatArg& value, std::string_view formatString) {
    if (std::optional<std::string> text = TryFormatValue(value, formatString)) return std::move(*text);
    WarnMalformed(formatString);
    return DefaultText(value.value);
}

}  // namespace engine
