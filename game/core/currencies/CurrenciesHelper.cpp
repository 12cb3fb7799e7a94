/*
 * Shortens an amount by dividing it by 1000 until it falls below 1000, then picks the decimals
 * from the size of the quotient and adds the suffix for the steps taken.
 */
#include "game/core/currencies/CurrenciesHelper.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/text/NumberText.h"

namespace Veltrane {

namespace {

constexpr std::array<std::string_view, 6> kSuffixes = {"", "K", "M", "B", "T", "Qa"};

// Rounded fixed text with its trailing zero decimals removed, the separator
// too once no decimal is left ("1.50" -> "1.5", "10.00" -> "10").
std::string TrimmedFixed(float value, int decimals) {
    std::string text = engine::NumberText::Fixed(value, decimals);
    for (int i = 0; i < decimals && text.back() == '0'; ++i) text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// Keeps about three digits: 12.345 gives "12.3" and 1.05 gives "1.05". From 100 up it floors,
// because rounding 999.999 would turn 999999 into "1000K".
std::string QuotientText(float quotient) {
    if (quotient >= 100.0f) return engine::NumberText::Fixed(std::floor(quotient), 0);
    if (quotient >= 10.0f) return TrimmedFixed(quotient, 1);
    return TrimmedFixed(quotient, 2);
}

}  // namespace

std::string CurrenciesHelper::Format(std::int32_t amount) {
    if (amount < 1000) return engine::NumberText::ToString(amount);

    float quotient = static_cast<float>(amount);
    std::size_t steps = 0;
    while (quotient >= 1000.0f) {
        quotient /= 1000.0f;
        ++steps;
    }
    // The largest 32-bit amount takes three steps and reads "2.15B", so the empty fallback only
    // guards the index.
    const std::string_view suffix = steps < kSuffixes.size() ? kSuffixes[steps] : std::string_view{};
    return QuotientText(quotient) + std::string(suffix);
}

}  // namespace Veltrane
