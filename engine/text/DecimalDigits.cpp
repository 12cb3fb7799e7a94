/*
 * Turns numbers into decimal digits with std::to_chars, then rounds them and lays them out as text
 * by working on the digit string alone. The factories parse the to_chars output into digits and a
 * point position, the rounding methods shorten that run, and the text builders read the integer
 * and fraction parts from it. Scaling has to come before rounding, because rounding drops digits
 * for good. The stored run has no leading or trailing zeros, and zero is an empty run with point
 * position 0.
 */
#include "engine/text/DecimalDigits.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

// Reads to_chars output ("-123.4500" or "-1.25e-05") into digits and point.
DecimalDigits ParseCharsOutput(std::string_view text) {
    // "-1.25e-05" becomes negative, digits "125" and point position 1 - 5 = -4, which reads as
    // 0.125 * 10^-4.
    DecimalDigits result;
    if (!text.empty() && text.front() == '-') {
        result.negative = true;
        text.remove_prefix(1);
    }
    int exponent = 0;
    if (const auto e = text.find('e'); e != std::string_view::npos) {
        std::string_view exponentText = text.substr(e + 1);
        // std::from_chars accepts a minus sign but not a plus sign.
        if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
        std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
        text = text.substr(0, e);
    }
    const auto point = text.find('.');
    const std::string_view integerText = text.substr(0, point);
    result.digits.assign(integerText);
    if (point != std::string_view::npos) result.digits.append(text.substr(point + 1));
    result.pointPosition = static_cast<int>(integerText.size()) + exponent;

    const auto firstNonZero = result.digits.find_first_not_of('0');
    // The sign survives here, so a negative zero is still marked negative.
    if (firstNonZero == std::string::npos) {
        result.digits.clear();
        result.pointPosition = 0;
        return result;
    }
    // Each leading zero removed moves the point: "0.05" starts as "005" with point 1 and ends as
    // "5" with point -1.
    result.digits.erase(0, firstNonZero);
    result.pointPosition -= static_cast<int>(firstNonZero);
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    return result;
}

// Number of fraction digits that write a double out exactly: a value
// m * 2^-k (m odd) has exactly k decimal fraction digits.
int ExactFractionDigits(double value) {
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    // frexp gives a fraction from 0.5 up to 1, and 53 more bits make it whole. For 0.75 the
    // mantissa is 3 * 2^51, so 53 - 0 - 51 = 2 fraction digits.
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    if (mantissa == 0) return 0;
    const int binaryFraction = 53 - exponent - std::countr_zero(mantissa);
    // Whole numbers can come out below zero: 8 gives 53 - 4 - 52 = -3.
    return std::max(0, binaryFraction);
}

}  // namespace

DecimalDigits DecimalDigits::Exact(double value) {
    // Largest case: 309 integer digits, or 1074 fraction digits for the
    // smallest subnormal, plus sign and point.
    char buffer[1500];
    // With this precision to_chars has nothing to round, so later rounding sees the true digits.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, ExactFractionDigits(value));
    if (result.ec != std::errc{}) return DecimalDigits{};
    return ParseCharsOutput(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

DecimalDigits DecimalDigits::Shortest(double value) {
    char buffer[64];
    // Scientific form fits the buffer at any magnitude; 1e300 in fixed form would need 301
    // characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (result.ec != std::errc{}) return DecimalDigits{};
    return ParseCharsOutput(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

// Shortest digits depend on the type: 0.1f gives "1" here, but widened to double it would give
// "10000000149011612".
DecimalDigits DecimalDigits::Shortest(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (result.ec != std::errc{}) return DecimalDigits{};
    return ParseCharsOutput(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

DecimalDigits DecimalDigits::FromInteger(uint64_t magnitude, bool negative) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    DecimalDigits digits = ParseCharsOutput(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
    // Integers have no negative zero.
    digits.negative = negative && magnitude != 0;
    return digits;
}

void DecimalDigits::ScaleByPowerOfTen(int power) {
    if (!IsZero()) pointPosition += power;
}

void DecimalDigits::RoundToFraction(int decimals) {
    // Keep the sum within int even for absurd inputs.
    const long long keep = static_cast<long long>(pointPosition) + decimals;
    // 12.345 has point 2, so two decimals keep 4 of its 5 digits. Nothing is dropped when the kept
    // length covers the whole run.
    if (keep >= static_cast<long long>(digits.size())) return;
    // Keeping 0 digits still lets the first one round up, so 0.5 becomes 1. Below 0 the value is
    // under a tenth of the last kept place, as with 0.05 and no decimals, and becomes zero.
    KeepDigits(keep < 0 ? -1 : static_cast<int>(keep));
}

void DecimalDigits::RoundToSignificant(int count) {
    if (count < static_cast<int>(digits.size())) KeepDigits(std::max(count, 1));
}

// Rounds half away from zero by the first dropped digit alone. The count must be below
// digits.size(), which both callers check first; a negative count means the value rounds to zero.
void DecimalDigits::KeepDigits(int count) {
    if (count < 0) {
        digits.clear();
        pointPosition = 0;
        return;
    }
    const bool roundUp = digits[static_cast<size_t>(count)] >= '5';
    digits.resize(static_cast<size_t>(count));
    if (roundUp) {
        int position = count - 1;
        while (position >= 0 && digits[static_cast<size_t>(position)] == '9') {
            digits[static_cast<size_t>(position)] = '0';
            --position;
        }
        if (position < 0) {
            // All kept digits were nines: "996" cut to two digits turns into "00", then "100" with
            // the point one further right, and Trim leaves "1".
            digits.insert(digits.begin(), '1');
            ++pointPosition;
        } else {
            ++digits[static_cast<size_t>(position)];
        }
    }
    Trim();
}

void DecimalDigits::Trim() {
    const auto last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 0 : last + 1);
    if (digits.empty()) pointPosition = 0;
}

std::string DecimalDigits::IntegerPart(bool grouping) const {
    if (IsZero() || pointPosition <= 0) return {};
    const size_t count = static_cast<size_t>(pointPosition);
    std::string plain = digits.substr(0, std::min(count, digits.size()));
    // Trimmed zeros before the point come back: "12" with point 5 is 12000.
    if (count > plain.size()) plain.append(count - plain.size(), '0');
    if (!grouping || plain.size() <= 3) return plain;
    std::string grouped;
    grouped.reserve(plain.size() + plain.size() / 3);
    for (size_t i = 0; i < plain.size(); ++i) {
        // A comma goes where a multiple of three digits remains, so "1234567" gets one before
        // index 1 and one before index 4.
        if (i != 0 && (plain.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(plain[i]);
    }
    return grouped;
}

std::string DecimalDigits::FractionPart(int count) const {
    std::string fraction(static_cast<size_t>(std::max(count, 0)), '0');
    for (int i = 0; i < count; ++i) {
        // A negative index is a zero between the point and the first digit: "5" with point -1 and
        // count 3 gives "050".
        const long long index = static_cast<long long>(pointPosition) + i;
        if (index >= 0 && index < static_cast<long long>(digits.size()))
            fraction[static_cast<size_t>(i)] = digits[static_cast<size_t>(index)];
    }
    return fraction;
}

std::string DecimalDigits::FixedText(DecimalDigits value, int decimals, bool grouping) {
    value.RoundToFraction(decimals);
    std::string text = value.negative ? "-" : "";
    const std::string integer = value.IntegerPart(grouping);
    text += integer.empty() ? "0" : integer;
    if (decimals > 0) {
        text.push_back('.');
        text += value.FractionPart(decimals);
    }
    return text;
}

namespace {

void AppendExponent(std::string& text, char letter, int exponent, int minimumDigits) {
    text.push_back(letter);
    text.push_back(exponent < 0 ? '-' : '+');
    std::string number = std::to_string(std::abs(exponent));
    if (static_cast<int>(number.size()) < minimumDigits)
        number.insert(0, static_cast<size_t>(minimumDigits) - number.size(), '0');
    text += number;
}

}  // namespace

std::string DecimalDigits::ScientificText(DecimalDigits value, int decimals, char exponentLetter,
                                          int minimumExponentDigits) {
    // Round before reading the exponent, since a carry can raise it: 9.99 with one decimal becomes
    // 1.0 with exponent 1, not 0.
    value.RoundToSignificant(decimals + 1);
    std::string text = value.negative ? "-" : "";
    text.push_back(value.IsZero() ? '0' : value.digits.front());
    if (decimals > 0) {
        text.push_back('.');
        for (int i = 1; i <= decimals; ++i)
            text.push_back(i < static_cast<int>(value.digits.size()) ? value.digits[static_cast<size_t>(i)] : '0');
    }
    AppendExponent(text, exponentLetter, value.Exponent(), minimumExponentDigits);
    return text;
}

std::string DecimalDigits::GeneralText(const DecimalDigits& value, int scientificFrom, char exponentLetter) {
    std::string text = value.negative ? "-" : "";
    if (value.IsZero()) return text + "0";
    const int exponent = value.Exponent();
    // 0.0001 has exponent -4 and stays fixed; 0.00001 has -5 and becomes "1e-05" with the letter
    // 'e'.
    if (exponent > -5 && exponent < scientificFrom) {
        const std::string integer = value.IntegerPart(false);
        text += integer.empty() ? "0" : integer;
        // Zero or negative for whole numbers, which then get no point.
        const int fractionDigits = static_cast<int>(value.digits.size()) - value.pointPosition;
        if (fractionDigits > 0) {
            text.push_back('.');
            text += value.FractionPart(fractionDigits);
        }
        return text;
    }
    text.push_back(value.digits.front());
    if (value.digits.size() > 1) {
        text.push_back('.');
        text.append(value.digits, 1);
    }
    AppendExponent(text, exponentLetter, exponent, 2);
    return text;
}

}  // namespace engine
