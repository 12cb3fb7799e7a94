/*
 * Fixes how numbers turn into text and back. ToString must give the shortest digits that read back
 * to the same value, Fixed a set number of decimals, and the TryParse functions accept a narrow
 * grammar and report failure by their result. The parse tables preset the output variable to show
 * that a failure leaves it alone. The last test joins both directions by parsing what ToString
 * wrote and comparing for exact equality.
 */
#include "engine/text/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {
namespace {

struct DoubleCase {
    double value;
    const char* text;
};

TEST(NumberTextTest, DoubleToStringIsShortestInTheRuntimeShape) {
    // Plain digits are used from 0.0001 up to below 1e15; outside that range the text turns
    // scientific with at least two exponent digits, so 1e-5 gives "1E-05". The sum 0.1 + 0.2 needs
    // its 17 digits because "0.3" would read back as a different double. Negative zero keeps its
    // sign.
    const DoubleCase cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {-1.5, "-1.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {100.0, "100"},
        {1e14, "100000000000000"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {-1.25e20, "-1.25E+20"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {0.0001, "0.0001"},
        {1.5e-5, "1.5E-05"},
        {1e-5, "1E-05"},
        {5e-324, "5E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::ToString(c.value), c.text) << c.text;
}

TEST(NumberTextTest, FloatToStringUsesTheFloatsOwnShortestDigits) {
    struct FloatCase {
        float value;
        const char* text;
    };
    // The digits are the shortest for a float, not for the double it widens to. The literal
    // 123456789 is stored as 123456792; eight digits, 12345679, are enough to identify it, and a
    // zero fills the last place: "123456790".
    const FloatCase cases[] = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {123456789.0f, "123456790"},
        {16777216.0f, "16777216"},
        {1e15f, "1E+15"},
        {3.4028235e38f, "3.4028235E+38"},
        {1.5e-5f, "1.5E-05"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::ToString(c.value), c.text) << c.text;
}

TEST(NumberTextTest, IntegerToStringCoversTheWholeRange) {
    EXPECT_EQ(NumberText::ToString(int32_t{0}), "0");
    // The minimum has no positive counterpart in its own type, so code that simply negates it
    // before writing digits would overflow.
    EXPECT_EQ(NumberText::ToString(std::numeric_limits<int32_t>::min()), "-2147483648");
    EXPECT_EQ(NumberText::ToString(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(NumberText::ToString(std::numeric_limits<uint32_t>::max()), "4294967295");
    EXPECT_EQ(NumberText::ToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
}

TEST(NumberTextTest, FixedRoundsHalfAwayFromZeroOnTheExactValue) {
    // Rounding looks at the exact binary value, which 0.1 with 20 decimals makes visible. So
    // 9.995, stored slightly low, gives "9.99". A carry may add a digit, as 99.5 to "100" does.
    // Negative decimals count as 0, the sign survives rounding to zero, and large values are
    // written out in full rather than with an exponent.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {3.14159, 2, "3.14"},
        {0.125, 2, "0.13"},  // exact tie: away from zero, not to even
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {1.005, 2, "1.00"},  // the double is just below 1.005
        {0.5, 0, "1"},
        {0.4, 0, "0"},
        {9.995, 2, "9.99"},
        {99.5, 0, "100"},
        {-0.001, 2, "-0.00"},
        {1e20, 1, "100000000000000000000.0"},
        {0.1, 20, "0.10000000000000000555"},
        {12.0, -3, "12"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::Fixed(c.value, c.decimals), c.text) << c.text;
}

TEST(NumberTextTest, TryParseIntegers) {
    // Blanks, tabs included, are skipped at both ends but not inside, and one sign is allowed.
    // 2147483648 is one past the int32 maximum and fails instead of wrapping.
    const struct {
        const char* text;
        bool ok;
        int64_t value;
    } cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"  -17\t", true, -17},
        {"+8", true, 8},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483648LL},
        {"2147483648", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"+-1", false, 0},
        {"--1", false, 0},
        {"- 1", false, 0},
        {"12a", false, 0},
        {"1.5", false, 0},
        {"0x10", false, 0},
        {"1 2", false, 0},
    };
    for (const auto& c : cases) {
        // The preset 99 is not an expected value of any row, so finding it afterwards proves that
        // a failed parse wrote nothing.
        int32_t value = 99;
        EXPECT_EQ(NumberText::TryParseInt(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : 99) << '"' << c.text << '"';
    }

    int64_t big = 0;
    EXPECT_TRUE(NumberText::TryParseInt64("-9223372036854775808", big));
    EXPECT_EQ(big, std::numeric_limits<int64_t>::min());
    EXPECT_TRUE(NumberText::TryParseInt64(" 4294967296 ", big));
    EXPECT_EQ(big, 4294967296LL);
    EXPECT_FALSE(NumberText::TryParseInt64("9223372036854775808", big));
    // Still the value from the parse before, since the failed call must not touch its output.
    EXPECT_EQ(big, 4294967296LL);
}

TEST(NumberTextTest, TryParseDouble) {
    // Unlike the integer parsers, this one accepts numbers out of range: 1e400 becomes infinity
    // and 1e-400 becomes 0, both with a true result. Digits are required in the number and after
    // an "e", and neither hex floats nor a decimal comma are taken.
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"1.5", true, 1.5},
        {" -2.25 ", true, -2.25},
        {"+3", true, 3.0},
        {".5", true, 0.5},
        {"5.", true, 5.0},
        {"1e3", true, 1000.0},
        {"1.5E-3", true, 0.0015},
        {"0.1", true, 0.1},
        {"Infinity", true, std::numeric_limits<double>::infinity()},
        {"-Infinity", true, -std::numeric_limits<double>::infinity()},
        {"1e400", true, std::numeric_limits<double>::infinity()},
        {"-1e400", true, -std::numeric_limits<double>::infinity()},
        {"1e-400", true, 0.0},
        {"", false, 0},
        {"abc", false, 0},
        {"1,5", false, 0},
        {"1.5x", false, 0},
        {"1e", false, 0},
        {"+-1", false, 0},
        {"0x1p3", false, 0},
        {". ", false, 0},
    };
    for (const auto& c : cases) {
        double value = 99;
        EXPECT_EQ(NumberText::TryParseDouble(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : 99.0) << '"' << c.text << '"';
    }
    // NaN gets its own check because it compares unequal to itself, so the equality test in the
    // loop could not pass.
    double nan = 0;
    EXPECT_TRUE(NumberText::TryParseDouble("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
}

TEST(NumberTextTest, TryParseFloatRoundsOnceToFloat) {
    float value = 0;
    EXPECT_TRUE(NumberText::TryParseFloat("0.1", value));
    EXPECT_EQ(value, 0.1f);
    // Halfway between two floats only when read as a double first.
    EXPECT_TRUE(NumberText::TryParseFloat("1.00000005960464477550", value));
    // The midpoint between 1 and the next float is 1.000000059604644775390625, and the text lies
    // just above it, so the upper float is right. A double cannot hold that small excess: it would
    // land on the midpoint, and the second rounding would go to the even neighbour, 1.0.
    EXPECT_EQ(value, 1.00000011920928955078125f);
    // Past the largest float, about 3.4e38, the result is infinity and the parse still succeeds.
    EXPECT_TRUE(NumberText::TryParseFloat("1e39", value));
    EXPECT_EQ(value, std::numeric_limits<float>::infinity());
    EXPECT_FALSE(NumberText::TryParseFloat("1.0f", value));
}

TEST(NumberTextTest, TextReadsBackToTheSameValue) {
    // Includes the smallest and largest positive doubles, where a lost digit or an early underflow
    // would show up.
    const double doubles[] = {0.1, 1.0 / 3.0, 1e15, 1.5e-5, -123.456, 5e-324, 1.7976931348623157e308};
    for (const double d : doubles) {
        double back = 0;
        ASSERT_TRUE(NumberText::TryParseDouble(NumberText::ToString(d), back)) << d;
        EXPECT_EQ(back, d);
    }
    const float floats[] = {0.1f, 1.0f / 3.0f, 123456789.0f, 3.4028235e38f, 1e-45f};
    for (const float f : floats) {
        float back = 0;
        // Parsed straight to float, so the shortest float digits are not rounded twice on the way
        // back.
        ASSERT_TRUE(NumberText::TryParseFloat(NumberText::ToString(f), back)) << f;
        EXPECT_EQ(back, f);
    }
}

}  // namespace
}  // namespace engine
