/*
 * Checks a static description of the display: size, density, safe area, refresh rate and sleep
 * timeout. Each setter either stores its value or refuses it with a warning and keeps the old one,
 * and a new resolution also replaces the safe area. The settings outlast a test, so the fixture
 * restores the defaults, which the first test pins and the later ones rely on.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRegistry::ResetAll(); }
    void TearDown() override { ResetRegistry::ResetAll(); }
};

void ExpectRect(const Rect& r, float x, float y, float width, float height) {
    // Exact comparison works because the whole pixel values used here are represented exactly as
    // floats.
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.width, width);
    EXPECT_EQ(r.height, height);
}

TEST_F(ScreenTest, StartsAsAPortraitPhone) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_FLOAT_EQ(Screen::aspect(), 1080.0f / 1920.0f);
    EXPECT_EQ(Screen::dpi(), 420.0f);
    ExpectRect(Screen::safeArea(), 0, 0, 1080, 1920);
    EXPECT_EQ(Screen::refreshRate(), (Screen::RefreshRate{60, 1}));
    EXPECT_EQ(Screen::sleepTimeout(), Screen::SystemSetting);
}

TEST_F(ScreenTest, ResolutionChangeResetsTheSafeAreaToTheNewFullScreen) {
    // Leaves 80 pixels free at each end: 80 + 1760 + 80 = 1920. Kept after the switch to a height
    // of 1080, this area would reach beyond the screen.
    Screen::SetSafeArea(Rect{0, 80, 1080, 1760});
    ExpectRect(Screen::safeArea(), 0, 80, 1080, 1760);
    Screen::SetResolution(2400, 1080);
    EXPECT_EQ(Screen::width(), 2400);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_FLOAT_EQ(Screen::aspect(), 2400.0f / 1080.0f);
    ExpectRect(Screen::safeArea(), 0, 0, 2400, 1080);
}

TEST_F(ScreenTest, NonsenseValuesAreRefusedWithAWarningAndKeepThePreviousOne) {
    LogCapture capture;
    Screen::SetResolution(0, 100);
    Screen::SetResolution(100, -1);
    Screen::SetDpi(0.0f);
    // Comparisons with NaN are false, so a plain "dpi <= 0" test would let it through.
    Screen::SetDpi(std::numeric_limits<float>::quiet_NaN());
    Screen::SetSafeArea(Rect{0, 0, -1, 10});
    // A zero denominator would make value() divide by zero.
    Screen::SetRefreshRate({60, 0});
    Screen::SetSleepTimeout(0);
    Screen::SetSleepTimeout(-3);
    // One warning per refused call: two each for resolution, density and timeout, one each for
    // safe area and refresh rate.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 8);

    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::dpi(), 420.0f);
    ExpectRect(Screen::safeArea(), 0, 0, 1080, 1920);
    EXPECT_EQ(Screen::refreshRate(), (Screen::RefreshRate{60, 1}));
    EXPECT_EQ(Screen::sleepTimeout(), Screen::SystemSetting);
}

TEST_F(ScreenTest, SettingsAreKeptUntilReset) {
    Screen::SetDpi(326.5f);
    Screen::SetRefreshRate({60000, 1001});
    Screen::SetSleepTimeout(Screen::NeverSleep);
    EXPECT_EQ(Screen::dpi(), 326.5f);
    // 60000 / 1001 is about 59.9401, hence the tolerance against 59.94.
    EXPECT_NEAR(Screen::refreshRate().value(), 59.94, 1e-3);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::NeverSleep);
    Screen::SetSleepTimeout(30);
    EXPECT_EQ(Screen::sleepTimeout(), 30);

    Screen::Reset();
    EXPECT_EQ(Screen::dpi(), 420.0f);
    EXPECT_EQ(Screen::refreshRate().value(), 60.0);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::SystemSetting);
}

}  // namespace
}  // namespace engine
