/*
 * Checks a colour ramp that keeps its colour keys and alpha keys in two separate lists, each
 * searched on its own when a time is evaluated. The mode decides whether neighbouring keys are
 * mixed or the next key is taken as it is. Times outside the keys get the nearest end key. Most
 * tests share one three-colour ramp, set up afresh for each test.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"

using engine::Color;
using engine::Gradient;
using engine::GradientMode;

namespace {

// Red -> green -> blue at 0, 0.5 and 1; alpha fades from 1 to 0.
class MathGradient : public ::testing::Test {
protected:
    void SetUp() override {
        gradient.SetKeys({{Color::blue(), 1.0f}, {Color::red(), 0.0f}, {Color::green(), 0.5f}},  // unsorted on purpose
                         {{1.0f, 0.0f}, {0.0f, 1.0f}});
    }
    Gradient gradient;
};

// This has its own suite name because gtest does not allow TEST and TEST_F to share one.
TEST(MathGradientDefault, IsOpaqueWhite) {
    const Gradient gradient;
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) EXPECT_EQ(gradient.Evaluate(t), Color::white()) << t;
    EXPECT_EQ(gradient.mode, GradientMode::Blend);
}

TEST_F(MathGradient, KeysAreSortedByTime) {
    ASSERT_EQ(gradient.colorKeys().size(), 3u);
    EXPECT_EQ(gradient.colorKeys()[0].time, 0.0f);
    EXPECT_EQ(gradient.colorKeys()[1].color, Color::green());
    EXPECT_EQ(gradient.colorKeys()[2].time, 1.0f);
}

TEST_F(MathGradient, BlendInterpolatesBetweenSurroundingKeys) {
    struct Case {
        float time;
        Color expected;
    };
    // At 0.25 the time is half-way from red to green but only a quarter of the way along the alpha
    // keys, which gives (0.5, 0.5, 0) with alpha 0.75.
    const Case cases[] = {
        {-5.0f, Color(1.0f, 0.0f, 0.0f, 1.0f)},  {0.0f, Color(1.0f, 0.0f, 0.0f, 1.0f)},
        {0.25f, Color(0.5f, 0.5f, 0.0f, 0.75f)}, {0.5f, Color(0.0f, 1.0f, 0.0f, 0.5f)},
        {0.75f, Color(0.0f, 0.5f, 0.5f, 0.25f)}, {1.0f, Color(0.0f, 0.0f, 1.0f, 0.0f)},
        {9.0f, Color(0.0f, 0.0f, 1.0f, 0.0f)},
    };
    for (const Case& c : cases) EXPECT_EQ(gradient.Evaluate(c.time), c.expected) << "t " << c.time;
}

TEST_F(MathGradient, FixedTakesTheNextKeyAtOrAfterTime) {
    gradient.mode = GradientMode::Fixed;
    struct Case {
        float time;
        Color expected;
    };
    // At 0.01 the next colour key is green at 0.5, while the next alpha key is the one at 1, so
    // alpha is already 0. A time exactly on a key takes that key, and times past the last key hold
    // it.
    const Case cases[] = {
        {-1.0f, Color(1.0f, 0.0f, 0.0f, 1.0f)}, {0.0f, Color(1.0f, 0.0f, 0.0f, 1.0f)},
        {0.01f, Color(0.0f, 1.0f, 0.0f, 0.0f)}, {0.5f, Color(0.0f, 1.0f, 0.0f, 0.0f)},
        {0.51f, Color(0.0f, 0.0f, 1.0f, 0.0f)}, {3.0f, Color(0.0f, 0.0f, 1.0f, 0.0f)},
    };
    for (const Case& c : cases) EXPECT_EQ(gradient.Evaluate(c.time), c.expected) << "t " << c.time;
}

TEST_F(MathGradient, EmptyColourKeysAreRejectedWithAWarning) {
    engine::LogCapture capture;
    // The rejected call must not change anything: the three colours stay, and so do the old alpha
    // keys, which still give 0.5 at the middle.
    gradient.SetKeys({}, {});
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Gradient"));
    EXPECT_EQ(gradient.colorKeys().size(), 3u);
    EXPECT_EQ(gradient.Evaluate(0.5f), Color(0.0f, 1.0f, 0.0f, 0.5f));
}

TEST_F(MathGradient, NoAlphaKeysMeansOpaque) {
    // An empty alpha list is accepted, unlike an empty colour list, and replaces the old fade. The
    // single colour key then holds for all times.
    gradient.SetKeys({{Color::red(), 0.0f}}, {});
    EXPECT_EQ(gradient.Evaluate(0.7f), Color::red());
}

}  // namespace
