#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/core/currencies/CurrenciesHelper.h"

using Veltrane::CurrenciesHelper;

namespace {

struct FormatCase {
    std::int32_t amount;
    const char* text;
};

TEST(CurrenciesHelperTest, FormatsEveryRangeOfAmounts) {
    const FormatCase cases[] = {
        // Plain integers below a thousand, negatives whatever their size.
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {-1, "-1"},
        {-1500, "-1500"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
        // Two decimals below ten, trailing zeros and then the point removed.
        {1000, "1K"},
        {1001, "1K"},
        {1050, "1.05K"},
        {1100, "1.1K"},
        {1500, "1.5K"},
        {1005, "1K"},  // the float quotient lies just below 1.005
        {1125, "1.13K"},  // an exact tie rounds away from zero
        {9994, "9.99K"},
        {9995, "9.99K"},  // likewise just below 9.995
        {9996, "10K"},  // rounds up into the next band's shape
        {9999, "10K"},
        // One decimal from ten to a hundred.
        {10000, "10K"},
        {10250, "10.3K"},  // exact tie
        {12345, "12.3K"},
        {99949, "99.9K"},
        {99960, "100K"},
        // Whole numbers, rounded down, from a hundred.
        {100000, "100K"},
        {123456, "123K"},
        {999999, "999K"},
        // Further steps.
        {1000000, "1M"},
        {1234567, "1.23M"},
        {999999999, "1B"},  // the amount itself rounds to 1e9 as a float
        {1000000000, "1B"},
        {std::numeric_limits<std::int32_t>::max(), "2.15B"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(CurrenciesHelper::Format(c.amount), c.text) << "amount " << c.amount;
}

}  // namespace
