/*
 * Checks the two pieces saved data rests on: the hash that stands for a record's key, and the JSON
 * text a record is written to and read from. A record lists its members in one Fields method,
 * which serves writing and reading alike, so the tests mostly write a record, compare the text,
 * read it into a fresh one and compare the values. Reading reports failure through its result and
 * a message, while whole numbers out of range are clamped and told in a separate list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/core/save/KeyHash.h"
#include "game/core/save/RecordJson.h"
#include "game/core/save/SimpleBoolSave.h"
#include "game/core/save/SimpleFloatSave.h"
#include "game/core/save/SimpleIntSave.h"
#include "game/core/save/SimpleLongSave.h"
#include "game/core/save/SimpleStringSave.h"

using namespace Veltrane;

namespace {

// Stored entries are found again by the hash of their key, so a changed algorithm would leave
// existing saves unreachable. That's why the values are fixed here and not merely compared with
// each other. The hash is a signed 32-bit number and can be negative.
TEST(KeyHashTest, MatchesTheFixedValuesOfEveryRun) {
    const struct {
        const char* key;
        std::int32_t hash;
    } cases[] = {
        {"", 371857150},
        {"abc", 1099313834},
        {"a", 372029373},
        {"audio", 1527888204},
        {"haptic", 617613459},
        {"currency:1", 1556645852},
        {"currency:0", -1172237503},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyHash::Of(c.key), c.hash) << '"' << c.key << '"';
}

TEST(KeyHashTest, WalksUtf16UnitsAndStopsAtTheFirstZero) {
    // "é" is one UTF-16 unit but two UTF-8 bytes; hashing bytes would differ.
    EXPECT_EQ(KeyHash::ToUtf16("\xC3\xA9").size(), 1u);
    // A character outside the basic plane is a surrogate pair.
    EXPECT_EQ(KeyHash::ToUtf16("\xF0\x9F\x98\x80").size(), 2u);
    // The length is passed explicitly because a string built from the bare literal would already
    // end at the zero, and the check would then prove nothing about the hash.
    EXPECT_EQ(KeyHash::Of(std::string("ab\0cd", 5)), KeyHash::Of("ab"));
    EXPECT_NE(KeyHash::Of("ab"), KeyHash::Of("ba"));
    // Malformed UTF-8 still hashes, as the replacement character.
    EXPECT_EQ(KeyHash::Of("\xFF"), KeyHash::Of("\xEF\xBF\xBD"));
}

// The values leave a gap on purpose of the check: Stone has to be written as 50, which a position
// in the list (1) could not be mistaken for.
enum class Kind : std::int32_t { Wood = 1, Stone = 50 };

// A list element that derives from no record type. Having a Fields method is enough for it to be
// written and read within a list.
struct Amount {
    Kind currency = Kind::Wood;
    std::int32_t amount = 0;
    void Fields(RecordFields& f) {
        f.Field("currency", currency);
        f.Field("amount", amount);
    }
};

// The shape later records take: a subclass of a simple record with nested
// lists of records, flags, floats and texts.
struct RichSave : SimpleIntSave {
    std::vector<Amount> saveCost;
    // The default isn't empty, so the tests can tell a missing member, which leaves the 1.0 in
    // place, from a list that was read, which has to replace it and not add to it.
    std::vector<float> volumes{1.0f};
    bool isBought = false;
    double ratio = 0.25;
    std::string label = "none";
    void Fields(RecordFields& f) override {
        // The base goes first, which puts "value" at the front of the text. Without this call the
        // inherited value would be neither written nor read.
        SimpleIntSave::Fields(f);
        f.Field("saveCost", saveCost);
        f.Field("volumes", volumes);
        f.Field("isBought", isBought);
        f.Field("ratio", ratio);
        f.Field("label", label);
    }
};

TEST(RecordJsonTest, SimpleRecordsWriteTheirCompactText) {
    SimpleBoolSave b;
    b.value = true;
    SimpleIntSave i;
    i.value = 3;
    SimpleLongSave l;
    l.value = 3;
    SimpleFloatSave f;
    f.value = 0.5f;
    SimpleFloatSave whole;
    whole.value = 1.0f;
    SimpleStringSave s;
    s.value = "abc";
    EXPECT_EQ(RecordJson::Write(b), R"({"value":true})");
    EXPECT_EQ(RecordJson::Write(i), R"({"value":3})");
    EXPECT_EQ(RecordJson::Write(l), R"({"value":3})");
    EXPECT_EQ(RecordJson::Write(f), R"({"value":0.5})");
    // A whole float keeps its ".0", while the integer records above write a bare 3.
    EXPECT_EQ(RecordJson::Write(whole), R"({"value":1.0})");
    EXPECT_EQ(RecordJson::Write(s), R"({"value":"abc"})");
}

// The text is the shortest that reads back to the same float: 0.1f isn't exactly one tenth, yet
// "0.1" rounds to it again. Very large and very small values use an exponent with a sign and at
// least two digits.
TEST(RecordJsonTest, FloatsKeepTheirShortestExactText) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.1f, "0.1"},           {-2.0f, "-2.0"},  {0.0f, "0.0"},
                 {123456.7f, "123456.7"}, {1e20f, "1E+20"}, {1.5e-5f, "1.5E-05"}};
    for (const auto& c : cases) {
        SimpleFloatSave record;
        record.value = c.value;
        const std::string json = RecordJson::Write(record);
        EXPECT_EQ(json, std::string(R"({"value":)") + c.text + "}");
        SimpleFloatSave back;
        std::string error;
        ASSERT_TRUE(RecordJson::Read(json, back, error)) << error;
        EXPECT_EQ(back.value, c.value);
    }
}

// A float written and read back must be the same float and write the same
// text again, or saved data changes across a restart; the extremes are where a
// range test done before rounding to float goes wrong.
TEST(RecordJsonTest, ExtremeFloatsReadBackToThemselvesAndTheirText) {
    using Limits = std::numeric_limits<float>;
    // The ends of the range, the smallest normal and subnormal values, both zeros, and the
    // neighbour just below the largest float.
    const float values[] = {Limits::max(),
                            Limits::lowest(),
                            Limits::min(),
                            -Limits::min(),
                            Limits::denorm_min(),
                            -Limits::denorm_min(),
                            -0.0f,
                            0.0f,
                            std::nextafter(Limits::max(), 0.0f)};
    for (float v : values) {
        SimpleFloatSave record;
        record.value = v;
        const std::string json = RecordJson::Write(record);
        SimpleFloatSave back;
        std::string error;
        ASSERT_TRUE(RecordJson::Read(json, back, error)) << json << ": " << error;
        EXPECT_EQ(back.value, v) << json;
        // Plain comparison treats -0.0 and 0.0 as equal, so the sign has to be checked on its own.
        EXPECT_EQ(std::signbit(back.value), std::signbit(v)) << json;
        EXPECT_EQ(RecordJson::Write(back), json);
    }
}

// Texts past the float range (another writer, or an edited file) still read:
// what rounds to the largest float is that float, what rounds beyond it is
// infinity.
TEST(RecordJsonTest, NumbersBeyondTheFloatRangeRoundAsAFloatParserWould) {
    using Limits = std::numeric_limits<float>;
    // The halfway point above the largest float lies at about 3.402823568E+38. The first text is
    // below it and rounds down to the largest float; 3.4028236E+38 is above it and becomes
    // infinity. 1E-50 is far below the smallest subnormal, about 1.4E-45, and becomes zero. None
    // of these makes the read fail.
    const struct {
        const char* text;
        float expected;
    } cases[] = {
        {"3.40282356E+38", Limits::max()},  // just under half a unit past the largest float
        {"-3.40282356E+38", Limits::lowest()}, {"3.4028236E+38", Limits::infinity()},  // past the halfway point
        {"-1E+39", -Limits::infinity()},       {"1E-50", 0.0f},
    };
    for (const auto& c : cases) {
        SimpleFloatSave back;
        std::string error;
        ASSERT_TRUE(RecordJson::Read(std::string(R"({"value":)") + c.text + "}", back, error)) << c.text << error;
        EXPECT_EQ(back.value, c.expected) << c.text;
    }
}

TEST(RecordJsonTest, NestedRecordsListsEnumsAndBaseFieldsRoundTrip) {
    RichSave record;
    record.value = 7;
    record.saveCost = {{Kind::Stone, 12}, {Kind::Wood, 3}};
    record.volumes = {0.5f, 1.0f};
    record.isBought = true;
    // The tab and the quotes need escapes in JSON, while the accented letter is expected in the
    // text as its two raw UTF-8 bytes.
    record.label = "tab\t\"quote\" \xC3\xA9";
    const std::string json = RecordJson::Write(record);
    EXPECT_EQ(json,
              R"({"value":7,"saveCost":[{"currency":50,"amount":12},{"currency":1,"amount":3}],)"
              R"("volumes":[0.5,1.0],"isBought":true,"ratio":0.25,"label":"tab\t\"quote\" )"
              "\xC3\xA9\"}");
    RichSave back;
    std::string error;
    ASSERT_TRUE(RecordJson::Read(json, back, error)) << error;
    EXPECT_EQ(back.value, 7);
    // The size has to hold before the elements are indexed below, so a failure stops the test
    // here.
    ASSERT_EQ(back.saveCost.size(), 2u);
    EXPECT_EQ(back.saveCost[0].currency, Kind::Stone);
    EXPECT_EQ(back.saveCost[1].amount, 3);
    EXPECT_EQ(back.volumes, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_TRUE(back.isBought);
    EXPECT_EQ(back.label, record.label);
}

TEST(RecordJsonTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    RichSave back;
    std::string error;
    // The unknown member holds an object with a list inside, so the reader has to skip a whole
    // nested value and not just a single token.
    ASSERT_TRUE(RecordJson::Read(R"({"value":4,"somethingNew":{"x":[1,2]}})", back, error)) << error;
    EXPECT_EQ(back.value, 4);
    EXPECT_EQ(back.volumes, std::vector<float>{1.0f});
    EXPECT_EQ(back.label, "none");
    EXPECT_DOUBLE_EQ(back.ratio, 0.25);
}

// Each row has to give both a false result and a message. The type errors sit at different depths,
// from the outermost value down to a member of a list element, so a failure inside a nested record
// has to reach the caller.
TEST(RecordJsonTest, WrongOrMalformedTextFailsWithAMessage) {
    const char* cases[] = {
        "",  // empty
        "{\"value\":",  // truncated
        R"({"value":"three"})",  // a string for an integer
        R"({"value":3.5})",  // a fraction for an integer
        R"({"value":1,"saveCost":{}})",  // an object for a list
        R"({"value":1,"saveCost":[{"currency":true}]})",
        R"({"value":1,"isBought":1})",  // a number for a flag
        R"([1,2])",  // not an object
    };
    for (const char* json : cases) {
        RichSave back;
        std::string error;
        EXPECT_FALSE(RecordJson::Read(json, back, error)) << json;
        EXPECT_FALSE(error.empty()) << json;
    }
}

// Too large a number isn't an error: the read succeeds, the member takes the nearest limit and one
// report names it by its path, such as saveCost[0].amount. 4294967296 is 2 to the power 32, which
// would become 0 if its upper bits were simply cut off, and 18446744073709551615 would turn into
// -1 if taken as a signed 64-bit number. The first row holds the exact limits, which fit and so
// give no report.
TEST(RecordJsonTest, WholeNumbersBeyondAFieldsRangeAreClampedAndReported) {
    const struct {
        const char* json;
        std::int32_t value;
        std::int32_t amount;
        const char* clamped;  // the report, or null when the text fits
    } cases[] = {
        {R"({"value":2147483647,"saveCost":[{"amount":-2147483648}]})", 2147483647, -2147483648, nullptr},
        {R"({"value":4294967296})", 2147483647, 0,
         "member \"value\" holds 4294967296, beyond what it can hold; read as 2147483647"},
        {R"({"value":-9999999999})", -2147483648, 0, "read as -2147483648"},
        {R"({"value":18446744073709551615})", 2147483647, 0, "holds 18446744073709551615"},
        {R"({"value":1e300})", 2147483647, 0, "read as 2147483647"},
        {R"({"value":5,"saveCost":[{"amount":3000000000}]})", 5, 2147483647,
         "member \"saveCost[0].amount\" holds 3000000000"},
    };
    for (const auto& c : cases) {
        RichSave back;
        std::string error;
        std::vector<std::string> clamped;
        ASSERT_TRUE(RecordJson::Read(c.json, back, error, &clamped)) << c.json << ": " << error;
        EXPECT_EQ(back.value, c.value) << c.json;
        // Most rows carry no list and leave it empty, so there is no element to look at and their
        // amount column is unused.
        if (!back.saveCost.empty()) {
            EXPECT_EQ(back.saveCost[0].amount, c.amount) << c.json;
        }
        if (c.clamped == nullptr) {
            EXPECT_TRUE(clamped.empty()) << c.json;
        } else {
            ASSERT_EQ(clamped.size(), 1u) << c.json;
            // The rows give only a part of the report, so this searches within it and does not
            // compare the whole text.
            EXPECT_NE(clamped[0].find(c.clamped), std::string::npos) << clamped[0];
        }
    }
}

// JSON has no number literal for NaN or the infinities, so the writer needs another form that the
// reader takes back. The test leaves that form open and asks only that the value survives.
TEST(RecordJsonTest, NonFiniteFloatsStayValidJson) {
    const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float v : values) {
        SimpleFloatSave record;
        record.value = v;
        const std::string json = RecordJson::Write(record);
        SimpleFloatSave back;
        std::string error;
        ASSERT_TRUE(RecordJson::Read(json, back, error)) << json << ": " << error;
        // NaN is unequal to itself, so comparing it with the expected value would fail even after
        // a correct read.
        if (std::isnan(v))
            EXPECT_TRUE(std::isnan(back.value));
        else
            EXPECT_EQ(back.value, v);
    }
}

TEST(RecordJsonTest, MalformedUtf8IsReplacedSoTheTextStaysReadable) {
    SimpleStringSave record;
    // The literal is split because a hex escape takes every hex digit that follows, and b is one:
    // written together, the escape would swallow the letter. The byte FF can't occur in UTF-8, and
    // it comes back as the three bytes of the replacement character, with the letters around it
    // kept.
    record.value =
        "a\xFF"
        "b";
    const std::string json = RecordJson::Write(record);
    SimpleStringSave back;
    std::string error;
    ASSERT_TRUE(RecordJson::Read(json, back, error)) << error;
    EXPECT_EQ(back.value,
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace
