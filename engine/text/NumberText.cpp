/*
 * Turns numbers into text and text into numbers through std::to_chars and std::from_chars, which
 * take no notice of the locale. Integers are converted directly; floating values that are finite
 * go to DecimalDigits for their digits and layout, while NaN and the infinities are spelled out
 * here. Parsing trims whitespace, deals with the sign itself, and accepts a text only if it is
 * consumed to its end. The output parameter is written as the last step, and no state survives
 * between calls.
 */
#include "engine/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/text/DecimalDigits.h"

namespace engine {

namespace {

template <class T>
std::string IntegerText(T value) {
    // The longest 64-bit values take 20 characters, sign included, so the conversion cannot run
    // out of room and its error code is not examined.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Callers rule out finite values first: whatever is not NaN is reported as an infinity by its
// sign, so 5.0 would come out as "Infinity".
std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimSpace(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

template <class T>
bool ParseInteger(std::string_view text, T& out) {
    text = TrimSpace(text);
    // from_chars takes "-" itself but not "+"; "+-1" must stay an error.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') return false;
    }
    if (text.empty()) return false;
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must be compared too, since from_chars succeeds on a leading number: "12abc"
    // yields 12 and stops at the "a".
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

// from_chars reports both overflow and underflow as out of range without a
// value; tell them apart from the decimal magnitude of the (already
// validated) text.
bool Overflows(std::string_view text) {
    // Counts the digits before the point from the first nonzero one, or counts down the zeros
    // right after the point: "123.4" gives 3, "0.001" gives -2. With the exponent added, "1e400"
    // gives 401, an overflow, and "0.001e-400" gives -402, an underflow.
    long long magnitude = 0;
    bool seenNonZero = false;
    bool afterPoint = false;
    size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            if (!seenNonZero && c != '0') seenNonZero = true;
            if (seenNonZero && !afterPoint) ++magnitude;
            if (!seenNonZero && afterPoint) --magnitude;
        } else {
            break;
        }
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::string_view exponentText = text.substr(i + 1);
        if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
        long long exponent = 0;
        const auto result = std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
        // An exponent too long even for long long settles the matter by its sign alone.
        if (result.ec == std::errc::result_out_of_range) return exponentText.front() != '-';
        magnitude += exponent;
    }
    return magnitude > 0;
}

template <class T>
bool ParseFloating(std::string_view text, T& out) {
    text = TrimSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        // The sign is kept apart so that it also reaches the substitutes for out-of-range values:
        // "-1e400" becomes -infinity and "-1e-400" becomes -0.
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A second sign would be accepted by from_chars ("+-1"); refuse it here.
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Checked before the error code, because an out-of-range number still reports where its text
    // ended: "1e400x" has to fail here and not become infinity.
    if (result.ptr != text.data() + text.size()) return false;
    if (result.ec == std::errc::result_out_of_range) {
        value = Overflows(text) ? std::numeric_limits<T>::infinity() : T(0);
    } else if (result.ec != std::errc{}) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

}  // namespace

std::string NumberText::ToString(int32_t value) { return IntegerText(value); }
std::string NumberText::ToString(int64_t value) { return IntegerText(value); }
std::string NumberText::ToString(uint32_t value) { return IntegerText(value); }
std::string NumberText::ToString(uint64_t value) { return IntegerText(value); }

std::string NumberText::ToString(float value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // The value is passed on as a float; widened to double first, 0.1f would have the shortest
    // digits 0.10000000149011612.
    return DecimalDigits::GeneralText(DecimalDigits::Shortest(value), kScientificFromExponent, 'E');
}

std::string NumberText::ToString(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    return DecimalDigits::GeneralText(DecimalDigits::Shortest(value), kScientificFromExponent, 'E');
}

std::string NumberText::Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // Works from the exact expansion because the shortest digits would mislead the rounding: those
    // of 1.005 are "1.005", which would round up to "1.01".
    return DecimalDigits::FixedText(DecimalDigits::Exact(value), std::clamp(decimals, 0, 100), false);
}

bool NumberText::TryParseInt(std::string_view text, int32_t& out) { return ParseInteger(text, out); }
bool NumberText::TryParseInt64(std::string_view text, int64_t& out) { return ParseInteger(text, out); }
bool NumberText::TryParseFloat(std::string_view text, float& out) { return ParseFloating(text, out); }
bool NumberText::TryParseDouble(std::string_view text, double& out) { return ParseFloating(text, out); }

}  // namespace engine
