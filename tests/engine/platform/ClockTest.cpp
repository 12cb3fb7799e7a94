/*
 * Pins down the process-wide clock in both of its modes, frozen at a chosen UTC instant or
 * following the system clock, together with the shift and the local offset applied on top. Clock
 * state is static, so the fixture resets it around each test, and the system-clock test relies on
 * starting unfrozen and unshifted. Frozen readings are compared exactly, running ones within a
 * one-minute window.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRegistry::ResetAll(); }
    void TearDown() override { ResetRegistry::ResetAll(); }

    // 2024-03-01 12:00:00 UTC.
    static Clock::TimePoint Noon() { return std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + 12h; }
};

TEST_F(ClockTest, FixedClockStaysPutAndAdvancesOnlyWhenTold) {
    Clock::SetFixedUtc(Noon());
    EXPECT_TRUE(Clock::IsFixed());
    EXPECT_EQ(Clock::UtcNow(), Noon());
    EXPECT_EQ(Clock::UtcNow(), Noon());

    // Shifts add up: 12:00 becomes 13:30, then 13:29:30, then the same time two days later.
    Clock::Advance(90min);
    EXPECT_EQ(Clock::UtcNow(), Noon() + 90min);
    Clock::Advance(-30s);
    EXPECT_EQ(Clock::UtcNow(), Noon() + 90min - 30s);
    Clock::Advance(24h * 2);
    EXPECT_EQ(Clock::UtcNow(), Noon() + 48h + 90min - 30s);
}

TEST_F(ClockTest, LocalTimeIsUtcPlusTheOffsetAcrossMidnight) {
    Clock::SetFixedUtc(Noon());
    Clock::SetLocalOffset(13h);
    EXPECT_EQ(Clock::Now(), Noon() + 13h);
    // Noon plus 13 h is 01:00 on 2 March, so the local date differs from the UTC date.
    const auto localDay = std::chrono::floor<std::chrono::days>(Clock::Now());
    EXPECT_EQ(std::chrono::year_month_day{localDay}, std::chrono::year{2024} / 3 / 2);

    // A new offset replaces the 13 h instead of adding to it, which gives 06:30.
    Clock::SetLocalOffset(-5h - 30min);
    EXPECT_EQ(Clock::Now(), Noon() - 5h - 30min);
    Clock::Advance(1h);
    EXPECT_EQ(Clock::Now(), Noon() + 1h - 5h - 30min);
}

TEST_F(ClockTest, SystemClockRunsAndAdvanceShiftsIt) {
    const auto before = std::chrono::system_clock::now();
    const auto now = Clock::UtcNow();
    EXPECT_FALSE(Clock::IsFixed());
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 1min);

    Clock::Advance(24h);
    EXPECT_GE(Clock::UtcNow(), before + 24h);
    EXPECT_LT(Clock::UtcNow(), before + 24h + 1min);
}

TEST_F(ClockTest, UseSystemClockAndResetUndoFreezingShiftsAndOffsets) {
    Clock::SetFixedUtc(Noon());
    Clock::UseSystemClock();
    EXPECT_FALSE(Clock::IsFixed());
    EXPECT_LT(std::chrono::abs(Clock::UtcNow() - std::chrono::system_clock::now()), 1min);

    // If Reset left this shift in place, the one-minute check below would miss by 1000 hours.
    Clock::Advance(-1000h);
    Clock::SetLocalOffset(7h);
    Clock::Reset();
    EXPECT_LT(std::chrono::abs(Clock::UtcNow() - std::chrono::system_clock::now()), 1min);
    EXPECT_EQ(Clock::LocalOffset(), Clock::SystemLocalOffset());
    // Time zones run from -12:00 to +14:00.
    EXPECT_GE(Clock::SystemLocalOffset(), -12h);
    EXPECT_LE(Clock::SystemLocalOffset(), 14h);
}

}  // namespace
}  // namespace engine
