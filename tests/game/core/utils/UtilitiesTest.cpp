/*
 * Exercises independent helpers for curves, dates, textures, folders, identifiers, scene
 * references and a frame-rate label. Most tests feed fixed inputs and compare exact results, with
 * tables for boundary cases. The date tests freeze the engine's clock and local offset first,
 * because the functions for the current time read that shared state, and they reset it afterwards.
 * The frame-rate test needs a running engine world, since its value comes from stepping frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "game/core/utils/Bezier.h"
#include "game/core/utils/FPSCounter.h"
#include "game/core/utils/IOUtils.h"
#include "game/core/utils/SceneObject.h"
#include "game/core/utils/TextureExtensions.h"
#include "game/core/utils/TimeUtils.h"
#include "game/core/utils/UniqueIDUtils.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using namespace std::chrono;
using engine::Vector3;
using Veltrane::Bezier;
using Veltrane::TimeUtils;

TEST(BezierTest, PointsAtTheEndsAndMiddleAndClamped) {
    const Vector3 a(0, 0, 0), b(2, 4, 0), c(4, 0, 0), d(6, 4, 0);
    struct Row {
        float t;
        Vector3 quadratic;
        Vector3 cubic;
    };
    // At t = 0.5 the quadratic weights are 1/4, 1/2, 1/4, so x is 0 + 1 + 1 = 2. The cubic weights
    // are 1/8, 3/8, 3/8, 1/8, so x is (0 + 6 + 12 + 6) / 8 = 3. The rows at -1 and 2 must stop at
    // the curve's ends.
    for (const Row& row : {Row{0, a, a}, Row{0.5f, {2, 2, 0}, {3, 2, 0}}, Row{1, c, d}, Row{-1, a, a}, Row{2, c, d}}) {
        EXPECT_EQ(Bezier::EvaluateQuadratic(a, b, c, row.t), row.quadratic) << row.t;
        EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, row.t), row.cubic) << row.t;
    }
    const Vector3 p0(0, 0, 0), p1(0, 3, 0), p2(4, 3, 0), p3(4, 0, 0);
    // The estimate is the mean of the straight chord, 4, and the path through the control points,
    // 3 + 4 + 3 = 10.
    EXPECT_FLOAT_EQ(Bezier::AproximateLength(p0, p1, p2, p3), (4.0f + 10.0f) * 0.5f);
    const std::vector<Vector3> points{p0, p1, p2, p3, Vector3(100, 0, 0)};
    // The far fifth point leaves the length at 7: only the first four points are used.
    EXPECT_FLOAT_EQ(Bezier::AproximateLength(points), 7.0f);
    engine::LogCapture capture;
    EXPECT_FLOAT_EQ(Bezier::AproximateLength(std::vector<Vector3>{p0, p1}), 0.0f);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "at least four"));
}

// The clock is set through static calls, so a frozen time would carry over into later tests
// without the reset after each one.
class TimeUtilsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::ResetRegistry::ResetAll(); }
    // Freezes the clock at a local wall time on a device `offset` ahead of UTC.
    static void SetLocal(sys_days day, milliseconds sinceMidnight, minutes offset) {
        engine::Clock::SetLocalOffset(offset);
        // The clock holds UTC, so the offset is taken off: 13:45 on a device two hours ahead is
        // stored as 11:45.
        engine::Clock::SetFixedUtc(system_clock::time_point(day + sinceMidnight - offset));
    }
};

TEST_F(TimeUtilsTest, TimestampsCountLocalWallClockSeconds) {
    const sys_days day = 2024y / March / 10;
    const milliseconds afternoon = hours(13) + minutes(45) + seconds(30) + milliseconds(250);
    SetLocal(day, afternoon, hours(2));
    const double localMidnight = duration<double>(day.time_since_epoch()).count();
    const double utcNow = duration<double>(engine::Clock::UtcNow().time_since_epoch()).count();
    // utcNow comes from the clock's nanoseconds, the timestamp from 100 ns
    // ticks: the two round differently in the last bits of a double.
    EXPECT_NEAR(TimeUtils::GetCurrentUnixTimestamp() - utcNow, 7200.0, 1e-6);
    // The day's timestamp drops hours, minutes and whole seconds but keeps the milliseconds, hence
    // the 0.25 left from 13:45:30.250.
    EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentDayUnixTimestamp(), localMidnight + 0.25);
    // The arguments run from weeks down to seconds; one week and one day make the 8 days below.
    EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentUnixTimestampWithExtraTime(1, 1, 1, 1, 1),
                     TimeUtils::GetCurrentUnixTimestamp() + 8 * 86400.0 + 3600 + 60 + 1);
    EXPECT_DOUBLE_EQ(TimeUtils::GetUnixTimestampFromDateTime(TimeUtils::GetDateTimeFromUnixTime(1234.5)), 1234.5);
    // A system time point is converted as it stands. The two-hour device offset is not added, so
    // 60 stays 60.
    EXPECT_DOUBLE_EQ(TimeUtils::GetUnixTimestampFromDateTime(system_clock::time_point(seconds(60))), 60.0);
}

// Dates across the whole calendar range, both ways: from seconds to the date's
// text, and from the date to its seconds.
TEST_F(TimeUtilsTest, DatesFromYearOneToYear9999ConvertBothWays) {
    // The outer rows are the first and last whole seconds of the supported range. The year 2300
    // lies past 2262, where a signed 64-bit count of nanoseconds since 1970 runs out, so a
    // conversion through such a count would fail here.
    const struct {
        local_days day;
        seconds time;
        double unixTime;
        const char* full;
    } rows[] = {
        {local_days(year(1) / January / 1), seconds(0), -62135596800.0, "1/1/0001 00:00:00"},
        {local_days(2300y / June / 15), hours(12) + minutes(30) + seconds(45), 10428093045.0, "15/6/2300 12:30:45"},
        {local_days(year(9999) / December / 31), hours(23) + minutes(59) + seconds(59), 253402300799.0,
         "31/12/9999 23:59:59"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.full);
        const TimeUtils::LocalTime date = TimeUtils::GetDateTimeFromUnixTime(row.unixTime);
        EXPECT_EQ(TimeUtils::FormatDate(date, TimeUtils::FORMAT_FULL), row.full);
        // Exact equality is fair: whole seconds of this size fit in a double without rounding.
        EXPECT_EQ(TimeUtils::GetUnixTimestampFromDateTime(TimeUtils::LocalTime(row.day + row.time)), row.unixTime);
    }
}

TEST_F(TimeUtilsTest, LargeExtraTimesCountOnAndStopAtTheLastDate) {
    SetLocal(2024y / March / 10, milliseconds(0), minutes(0));
    const double now = TimeUtils::GetCurrentUnixTimestamp();
    // 15000 weeks are about 287 years, which lands after 2300 and again beyond a 64-bit nanosecond
    // count.
    EXPECT_EQ(TimeUtils::GetCurrentUnixTimestampWithExtraTime(15000, 0, 0, 0, 0), now + 15000 * 7 * 86400.0);
    EXPECT_EQ(TimeUtils::GetCurrentUnixTimestampWithExtraTime(0, 0, 0, 0, 253402300799.0 - now), 253402300799.0);

    // Past the calendar's ends: the nearest date, never an overflow.
    const double last = TimeUtils::GetUnixTimestampFromDateTime(TimeUtils::kMaxDate);
    const double first = TimeUtils::GetUnixTimestampFromDateTime(TimeUtils::kMinDate);
    EXPECT_EQ(TimeUtils::GetCurrentUnixTimestampWithExtraTime(1e12, 1e12, 0, 0, 1e300), last);
    EXPECT_EQ(TimeUtils::GetCurrentUnixTimestampWithExtraTime(-1e12, 0, 0, 0, 0), first);
    // Capturing starts only here, so warnings from the calls above don't enter the count of three.
    engine::LogCapture capture;
    EXPECT_EQ(TimeUtils::GetDateTimeFromUnixTime(1e15), TimeUtils::kMaxDate);
    EXPECT_EQ(TimeUtils::GetDateTimeFromUnixTime(-1e15), TimeUtils::kMinDate);
    // NaN is neither above nor below the limits, so there is no nearest date and the default one
    // is returned.
    EXPECT_EQ(TimeUtils::GetDateTimeFromUnixTime(std::nan("")), TimeUtils::DEFAULT_DATE_UNIX);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 3);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "outside the years 1 to 9999"));
}

TEST_F(TimeUtilsTest, DateTextsAtTheirBoundaries) {
    struct Row {
        sys_days day;
        milliseconds time;
        const char* full;
        const char* shortTime;
    };
    const std::vector<Row> rows = {
        {2024y / January / 1, milliseconds(0), "1/1/2024 00:00:00", "00:00"},
        {2023y / December / 31, hours(23) + minutes(59) + seconds(59) + milliseconds(999), "31/12/2023 23:59:59",
         "23:59"},
        {2024y / February / 29, hours(9) + minutes(5) + seconds(7), "29/2/2024 09:05:07", "09:05"},
        {1970y / January / 1, milliseconds(0), "1/1/1970 00:00:00", "00:00"},
    };
    // Five hours behind UTC, the last row of 2023 is already 04:59 on 1 January in UTC. Formatting
    // UTC by mistake would therefore show the wrong day and year. The 999 milliseconds must be cut
    // off, not rounded up to midnight.
    for (const Row& row : rows) {
        SetLocal(row.day, row.time, minutes(-300));
        EXPECT_EQ(TimeUtils::GetCurrentDateString(TimeUtils::FORMAT_FULL), row.full);
        EXPECT_EQ(TimeUtils::GetCurrentDateString(TimeUtils::FORMAT_SHORT), row.shortTime);
    }
    SetLocal(2024y / March / 10, hours(15) + minutes(4), minutes(0));
    // Quoted text and the letter after a backslash are copied literally; a bare H would print the
    // hour. The single h turns 15 into 3.
    EXPECT_EQ(TimeUtils::GetCurrentDateString("dddd dd MMM yy h:mm tt 'at' \\H"), "Sunday 10 Mar 24 3:04 PM at H");
}

TEST(TextureExtensionsTest, BigDotIsAClippedSquare) {
    struct Row {
        int x, y, radius;
        int pixels;
    };
    // Half the radius, in whole numbers, is the reach to each side, with the far edge left out.
    // Radius 3 reaches 1 and fills 2 x 2, radius 4 reaches 2 and fills 4 x 4, and radius 1 reaches
    // 0 and fills nothing. At the corner only a quarter of the 16 pixels is on the canvas.
    for (const Row& row : {Row{5, 5, 1, 0}, Row{5, 5, 3, 4}, Row{5, 5, 4, 16}, Row{0, 0, 4, 4}}) {
        engine::Texture texture("Canvas", 10, 10);
        Veltrane::TextureExtensions::DrawBigDot(&texture, row.x, row.y, row.radius, engine::Color::red());
        int set = 0;
        for (const engine::Color& c : texture.GetPixels()) set += c == engine::Color::red();
        EXPECT_EQ(set, row.pixels) << row.radius;
    }
    engine::Texture texture("Canvas", 10, 10);
    Veltrane::TextureExtensions::DrawBigDot(&texture, 5, 5, 3, engine::Color::red());
    EXPECT_EQ(texture.GetPixel(4, 4), engine::Color::red());
    EXPECT_EQ(texture.GetPixel(5, 5), engine::Color::red());
    EXPECT_NE(texture.GetPixel(6, 6), engine::Color::red());
}

TEST(TextureExtensionsTest, LineStopsAtTheEndPixel) {
    engine::Texture texture("Canvas", 10, 10);
    // Ends are cut to whole pixels, so 5.5 means pixel 5; rounding up would colour pixel 6 too.
    Veltrane::TextureExtensions::DrawLine(&texture, {1.5f, 2.5f}, {5.5f, 2.5f}, engine::Color::blue());
    for (int x = 1; x <= 5; ++x) EXPECT_EQ(texture.GetPixel(x, 2), engine::Color::blue()) << x;
    EXPECT_NE(texture.GetPixel(6, 2), engine::Color::blue());

    engine::Texture same("Canvas", 4, 4);
    Veltrane::TextureExtensions::DrawLine(&same, {1.2f, 1.2f}, {1.8f, 1.7f}, engine::Color::blue());
    EXPECT_NE(same.GetPixel(1, 1), engine::Color::blue()) << "one pixel: nothing drawn";
}

TEST(IOUtilsTest, CreatesEveryLevelOfAbsoluteAndRelativePaths) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "veltrane_ioutils_test";
    // Folders left by an interrupted run would let the checks pass without anything being created.
    std::filesystem::remove_all(root);
    Veltrane::IOUtils::CreatePath((root / "a" / "b").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(root / "a" / "b"));
    // With another separator the whole root path is one segment, slashes included. The empty
    // segment between the two bars is skipped.
    Veltrane::IOUtils::CreatePath(root.string() + "|c||d", '|');
    EXPECT_TRUE(std::filesystem::is_directory(root / "c" / "d"));
    std::filesystem::remove_all(root);
}

TEST(UniqueIDUtilsTest, StandardTextFormAndFresh) {
    // The fixed 4 and the 8, 9, a or b mark the version and variant of a random UUID.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const std::string first = Veltrane::UniqueIDUtils::GetUniqueID();
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    EXPECT_NE(Veltrane::UniqueIDUtils::GetUniqueID(), first);
}

TEST(SceneObjectTest, SerialisingWithoutASceneEmptiesBothTexts) {
    Veltrane::SceneObject scene("Assets/Worlds/Island.scene", "Island");
    EXPECT_EQ(scene.Path(), "Assets/Worlds/Island.scene");
    EXPECT_EQ(scene.Name(), "Island");
    // The texts are rebuilt from the attached scene. With none attached, the values given to the
    // constructor are lost.
    scene.OnBeforeSerialize();
    EXPECT_EQ(scene.Path(), "");
    EXPECT_EQ(scene.Name(), "");
}

class FPSCounterTest : public testing_support::EngineTest {};

TEST_F(FPSCounterTest, LabelShowsTheTruncatedRateTopRight) {
    auto* counter = engine::GameObject::Create("FPS")->AddComponent<Veltrane::FPSCounter>();
    // 1 / 0.03 is 33.3, stored as 33. The style is not built by stepping, only by the first OnGUI
    // call.
    Step(1, 0.03f);
    EXPECT_FLOAT_EQ(counter->fps, 33.0f);
    EXPECT_FALSE(counter->isStyleInitted);
    const Veltrane::FPSCounter::Label label = counter->OnGUI();
    EXPECT_TRUE(counter->isStyleInitted);
    EXPECT_EQ(label.text, "33");
    // The label is 200 wide, which leaves 10 pixels to the right edge.
    EXPECT_FLOAT_EQ(label.rect.x, static_cast<float>(engine::Screen::width() - 210));
    EXPECT_FLOAT_EQ(label.rect.width, 200.0f);
    EXPECT_TRUE(label.style.bold);
    Step(1, 0.25f);
    // 1 / 0.25 is 4, padded to two digits.
    EXPECT_EQ(counter->OnGUI().text, "04");
}

}  // namespace
