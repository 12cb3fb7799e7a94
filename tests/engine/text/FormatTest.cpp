/*
 * Pins down the text formatter through its two entry points: Format, which fills numbered items in
 * a string, and FormatValue, which applies one format to one value. Tables of input and exact
 * output cover alignment, standard and custom number formats, rounding and special values. A bad
 * item stays in the output as written and the call logs a single warning, which the tests observe
 * through a LogCapture. The last test feeds in thousands of short strings and asks just that
 * nothing is thrown.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Looked for inside the captured warnings, so rewording the log message means changing this text
// as well.
constexpr const char* kMalformed = "[Format]: malformed format string";

TEST(FormatTest, WellFormedItems) {
    // Width is applied after the format and counts characters, not bytes: "{0 , -4:D2}|" turns 7
    // into "07" and then pads it on the right to "07  |", and a width of 4 puts three spaces
    // before "é". Text longer than the width is not cut. Strings and bools ignore a number format,
    // as "{0:X8}" on "text" shows.
    const struct {
        const char* format;
        std::vector<FormatArg> args;
        const char* expected;
    } cases[] = {
        {"{0}", {42}, "42"},
        {"a{0}b{1}c", {1, "x"}, "a1bxc"},
        {"{1:X2}", {0, 255}, "FF"},
        {"{0:F1}", {3.14159f}, "3.1"},
        {"{0,5}", {42}, "   42"},
        {"{0,-5}|", {42}, "42   |"},
        {"{0 , -4:D2}|", {7}, "07  |"},
        {"{0,3}", {"toolong"}, "toolong"},
        {"{0,4}", {"é"}, "   é"},
        {"{{literal}}", {}, "{literal}"},
        {"{{{0}}}", {5}, "{5}"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N}", {-1234.5}, "-1,234.50"},
        {"{0:P0}", {0.5}, "50 %"},
        {"{0:P}", {0.1234}, "12.34 %"},
        {"{0:0.00}", {3.14159}, "3.14"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:D3}", {-5}, "-005"},
        {"{0} and {0}", {"twice"}, "twice and twice"},
        {"{0}", {true}, "True"},
        {"{0:F2}", {false}, "False"},
        {"{0:X8}", {"text"}, "text"},
        {"{0}", {std::string("owned")}, "owned"},
        {"{0}", {'c'}, "c"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {1e15}, "1E+15"},
        {"{0:R}", {0.1}, "0.1"},
        {"{0:}", {7}, "7"},
        {"no items", {1}, "no items"},
    };
    for (const auto& c : cases) {
        // A fresh capture per row keeps a warning from one format out of the next row's count.
        LogCapture capture;
        EXPECT_EQ(Format(c.format, c.args), c.expected) << c.format;
        EXPECT_EQ(capture.Count(LogLevel::Warning), 0) << c.format;
    }
}

TEST(FormatTest, VariadicFormWidensOtherIntegerTypesAndEnums) {
    enum class Tier : uint8_t { Gold = 3 };
    enum Small : int16_t { Negative = -1 };
    const short s = -1;
    const long long ll = -2;
    // An unsigned char prints as the number 200, whereas the plain char 'c' in the table above
    // prints as a character.
    const unsigned char uc = 200;
    EXPECT_EQ(Format("{0} {1} {2} {3} {4}", s, ll, uc, Tier::Gold, std::string_view("view")), "-1 -2 200 3 view");
    // Both 16-bit values widen to 32 bits with their sign, so -1 shows eight hex digits and not
    // four.
    EXPECT_EQ(Format("{0:X} {1:x}", s, Negative), "FFFFFFFF ffffffff");
    EXPECT_EQ(Format("plain"), "plain");
}

TEST(FormatTest, ValueFormatsForIntegers) {
    // The hex width of a negative follows its type: eight digits for int32, sixteen for int64. D12
    // counts digits without the sign. In custom formats a trailing comma divides by 1000, so
    // 1234567 with "#,##0," becomes 1,235. A negative that has its own section gets no added
    // minus, so -5 with "0;(0)" gives "(5)", while the single section "0 pts" keeps it: "-7 pts".
    // Without a digit placeholder, as in "abc", the number does not appear.
    const struct {
        FormatArg value;
        const char* format;
        const char* expected;
    } cases[] = {
        {255, "X2", "FF"},
        {255, "x", "ff"},
        {10, "X4", "000A"},
        {-1, "X", "FFFFFFFF"},
        {int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
        {std::numeric_limits<uint64_t>::max(), "X", "FFFFFFFFFFFFFFFF"},
        {7, "00", "07"},
        {7, "D", "7"},
        {std::numeric_limits<int32_t>::min(), "D12", "-002147483648"},
        {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {1234, "F", "1234.00"},
        {1234, "N1", "1,234.0"},
        {-3, "P0", "-300 %"},
        {12345, "E2", "1.23E+004"},
        {12345, "e", "1.234500e+004"},
        {0, "E1", "0.0E+000"},
        {12345, "G3", "1.23E+04"},
        {12345, "G", "12345"},
        {12345, "G10", "12345"},
        {1234567, "#,#", "1,234,567"},
        {1234567, "#,##0,", "1,235"},
        {0, "#", ""},
        {0, "0", "0"},
        {5551234, "###-####", "555-1234"},
        {42, "'#'0", "#42"},
        {42, "\\#0", "#42"},
        {-5, "0;(0)", "(5)"},
        {5, "+0;-0;zero", "+5"},
        {-5, "+0;-0;zero", "-5"},
        {0, "+0;-0;zero", "zero"},
        {-7, "0 pts", "-7 pts"},
        {3, "abc", "abc"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatValue(c.value, c.format), c.expected) << c.format;
}

TEST(FormatTest, ValueFormatsForFloats) {
    // F2 keeps the sign of a value that rounds to zero ("-0.00"), while the custom "0.00" drops
    // it. An unquoted % multiplies by 100, so 0.256 gives "26%"; the quoted one is plain text,
    // giving "0.3 %". A digit under # disappears when it is zero after rounding: 0.96 with "0.#"
    // rounds to 1.0 and prints "1". NaN and the infinities ignore the format.
    const struct {
        FormatArg value;
        const char* format;
        // A std::string and not a pointer, because the F100 row builds its hundred zeros at run
        // time.
        std::string expected;
    } cases[] = {
        {3.14159f, "F1", "3.1"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {0.125, "F2", "0.13"},
        {1.005, "F2", "1.00"},
        {0.1f, "F10", "0.1000000015"},
        {-0.001, "F2", "-0.00"},
        {1234567.891, "N", "1,234,567.89"},
        {999.999, "N2", "1,000.00"},
        {0.5, "P", "50.00 %"},
        {0.0012345, "P1", "0.1 %"},
        {1234.5678, "E", "1.234568E+003"},
        {-0.00012, "e2", "-1.20e-004"},
        {9.99999, "E2", "1.00E+001"},
        {1e300, "E0", "1E+300"},
        {3.14159, "G3", "3.14"},
        {1234567.0, "G3", "1.23E+06"},
        {0.00001234, "G2", "1.2E-05"},
        {0.0001234, "G2", "0.00012"},
        {1.0, "G5", "1"},
        {0.1f, "G", "0.1"},
        {0.1f, "R", "0.1"},
        {3.14159, "0.00", "3.14"},
        {2.0, "0.0#", "2.0"},
        {2.345, "0.##", "2.35"},
        {0.5, "0.#", "0.5"},
        {0.5, "#.#", ".5"},
        {1.5, ".00", "1.50"},
        {0.96, "0.#", "1"},
        {-0.001, "0.00", "0.00"},
        {1234.5, "#,##0.00", "1,234.50"},
        {0.256, "0%", "26%"},
        {0.256, "0.0 '%'", "0.3 %"},
        {-1.5, "0.0;minus 0.0", "minus 1.5"},
        {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
        {-std::numeric_limits<double>::infinity(), "0.00", "-Infinity"},
        {std::numeric_limits<float>::infinity(), "N", "Infinity"},
        {1.0, "F100", "1." + std::string(100, '0')},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatValue(c.value, c.format), c.expected) << c.format;
}

TEST(FormatTest, MalformedFormatsAreKeptVerbatimWithOneWarning) {
    // After a broken item the parser goes on with the rest. In "{0:0{1}" the inner brace ends the
    // first item, so "{0:0" is copied as it stands and {1} still becomes 2. In "{{0}" the doubled
    // brace is a literal one, which leaves the closing brace as the stray. An index without an
    // argument, a precision of 101 and a width of 1001 are refused in the same way.
    const struct {
        const char* format;
        std::vector<FormatArg> args;
        const char* expected;
    } cases[] = {
        {"{", {1}, "{"},
        {"}", {1}, "}"},
        {"{0", {1}, "{0"},
        {"{0,", {1}, "{0,"},
        {"{0:F2", {1}, "{0:F2"},
        {"{x}", {1}, "{x}"},
        {"{}", {1}, "{}"},
        {"{-1}", {1}, "{-1}"},
        {"{ 0}", {1}, "{ 0}"},
        {"{5}", {1}, "{5}"},
        {"{99999999999999999999}", {1}, "{99999999999999999999}"},
        {"{0}", {}, "{0}"},
        {"{0:Q}", {1}, "{0:Q}"},
        {"{0:D}", {1.5}, "{0:D}"},
        {"{0:X}", {1.5f}, "{0:X}"},
        {"{0:R}", {1}, "{0:R}"},
        {"{0:F101}", {1}, "{0:F101}"},
        {"{0,99999}", {1}, "{0,99999}"},
        {"{0,1001}", {1}, "{0,1001}"},
        {"{0,x}", {1}, "{0,x}"},
        {"{0 x}", {1}, "{0 x}"},
        {"{0:0{1}", {1, 2}, "{0:02"},
        {"{{0}", {1}, "{0}"},
        {"{0}}", {1}, "1}"},
        {"a {x} b {0} c", {7}, "a {x} b 7 c"},
        {"{0 and {0}", {7}, "{0 and 7"},
        {"{1} {0} {1}", {7}, "{1} 7 {1}"},
    };
    for (const auto& c : cases) {
        LogCapture capture;
        // Declared outside the macro so that the text can still be compared after the no-throw
        // check.
        std::string result;
        EXPECT_NO_THROW(result = Format(c.format, c.args)) << c.format;
        EXPECT_EQ(result, c.expected) << c.format;
        // The count is per call and not per bad item: "{1} {0} {1}" has two bad items and still
        // logs once.
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << c.format;
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, kMalformed)) << c.format;
    }
}

TEST(FormatTest, WarningNeverQuotesTheArguments) {
    LogCapture capture;
    // The name belongs to a valid item and the fault is in the other one, so the warning has to be
    // raised without listing the arguments.
    Format("{0} {1:Q}", "secret-name", 1);
    ASSERT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_FALSE(capture.Contains("secret-name"));
}

TEST(FormatTest, FormatValueFallsBackToDefaultText) {
    LogCapture capture;
    // FormatValue has no surrounding item to keep, so a format that does not suit the value yields
    // the default text.
    EXPECT_EQ(FormatValue(1.5, "D2"), "1.5");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, kMalformed));
    // Emptied so that the next check can be met just by the currency warning.
    capture.Clear();
    EXPECT_EQ(FormatValue(12, "C"), "12");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "currency"));
}

TEST(FormatTest, ArbitraryBytesNeverBreakTheFormatter) {
    // Every short string over the characters that matter to the parser.
    const std::string alphabet = "{}0,:-9 x.#";
    // With three arguments, index 0 is valid and 9 is out of range, so the generated items take
    // both paths.
    const std::vector<FormatArg> args{1, -2.5, "s"};
    LogCapture capture;
    std::string format;
    for (size_t a = 0; a < alphabet.size(); ++a)
        for (size_t b = 0; b < alphabet.size(); ++b)
            for (size_t c = 0; c < alphabet.size(); ++c)
                for (size_t d = 0; d < alphabet.size(); ++d) {
                    // Eleven characters in four positions make 14641 strings. FormatValue gets
                    // each one whole as a format for -2.5, which also runs the custom format code
                    // on a negative fraction.
                    format = {alphabet[a], alphabet[b], alphabet[c], alphabet[d]};
                    EXPECT_NO_THROW(Format(format, args)) << format;
                    EXPECT_NO_THROW(FormatValue(args[1], format)) << format;
                }
}

}  // namespace
}  // namespace engine
