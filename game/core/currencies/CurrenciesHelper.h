#pragma once

#include <cstdint>
#include <string>

namespace Veltrane {

// The short text of an amount that every counter on screen shows.
class CurrenciesHelper {
public:
    CurrenciesHelper() = delete;

    // Below 1000 (negatives included) the plain integer; above, thousands
    // steps with a suffix: 1050 -> "1.05K", 12345 -> "12.3K", 123456 -> "123K",
    // 9999 -> "10K". The steps divide in 32-bit float, and the decimals round
    // half away from zero on that float (1125 -> "1.13K").
    static std::string Format(std::int32_t amount);
};

}  // namespace Veltrane
