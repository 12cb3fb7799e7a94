/*
 * Checks the float colour and its byte counterpart: conversion both ways, arithmetic,
 * interpolation and the step to hue, saturation and value. Float colours may leave the range 0 to
 * 1 and are not cut by arithmetic, whereas converting to bytes clamps and rounds. The plain Lerp
 * functions limit the factor, and the unclamped ones let it run past the ends.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Color32.h"

using engine::Color;
using engine::Color32;

namespace {

TEST(MathColor32, EveryByteSurvivesTheRoundTrip) {
    for (int v = 0; v < 256; ++v) {
        const auto byte = static_cast<std::uint8_t>(v);
        // The channels follow different patterns, so a swapped channel would show up as well as a
        // rounding error.
        const Color32 original(byte, static_cast<std::uint8_t>(255 - v), byte, static_cast<std::uint8_t>(v / 2));
        const Color asFloat = original;
        const Color32 back = asFloat;
        EXPECT_EQ(back, original) << "value " << v;
    }
}

TEST(MathColor32, FromColorClampsAndRounds) {
    struct Case {
        float input;
        int expected;
    };
    // Scaled by 255, the two middle inputs are 2.4 and 2.6, which separates rounding from cutting
    // off. NaN has no nearest byte and is mapped to 0.
    const Case cases[] = {
        {-1.0f, 0},
        {0.0f, 0},
        {2.0f / 255.0f + 0.4f / 255.0f, 2},
        {2.0f / 255.0f + 0.6f / 255.0f, 3},
        {1.0f, 255},
        {7.5f, 255},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 255},
    };
    for (const Case& c : cases) EXPECT_EQ(Color32::ToByte(c.input), c.expected) << "input " << c.input;
    EXPECT_EQ(Color32(Color(1.0f, 0.0f, 0.5f, 0.0f)), Color32(255, 0, 128, 0));
}

TEST(MathColor32, LerpIsClampedPerChannel) {
    const Color32 a(0, 100, 200, 255), b(255, 100, 0, 0);
    // Red and alpha both land on 127.5 and round up to 128.
    EXPECT_EQ(Color32::Lerp(a, b, 0.5f), Color32(128, 100, 100, 128));
    EXPECT_EQ(Color32::Lerp(a, b, 3.0f), b);
    // The factor is free here but the channels still have to fit a byte: red would be 765 and
    // becomes 255, blue would be -400 and becomes 0.
    EXPECT_EQ(Color32::LerpUnclamped(a, b, 3.0f), Color32(255, 100, 0, 0));
}

TEST(MathColor, ArithmeticAndInterpolation) {
    const Color c(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_EQ(c + c, Color(0.4f, 0.8f, 1.2f, 1.6f));
    EXPECT_EQ(c * Color(0.5f, 0.5f, 2.0f, 1.0f), Color(0.1f, 0.2f, 1.2f, 0.8f));
    EXPECT_EQ(2.0f * c, c / 0.5f);
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), -1.0f), Color::black());
    EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color::white(), 2.0f), Color(2.0f, 2.0f, 2.0f, 1.0f));
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
    // Grayscale weighs the channels unequally; green alone gives 0.587, while the weights of all
    // three add up to 1 for white.
    EXPECT_FLOAT_EQ(Color::green().grayscale(), 0.587f);
    EXPECT_EQ(Color::grey(), Color::gray());
    EXPECT_EQ(Color().a, 1.0f);
    const engine::Vector4 v = c;
    EXPECT_EQ(Color(v), c);
}

TEST(MathColor, HSVConversionsAgree) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn. In the last row the largest channel is 0.4 and the spread
    // 0.2, so saturation is 0.5 and hue is (2 + (0.3 - 0.2) / 0.2) / 6 = 5/12. Colours without
    // spread have no hue and report 0.
    const Case cases[] = {
        {Color::red(), 0.0f, 1.0f, 1.0f},
        {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
        {Color::yellow(), 1.0f / 6.0f, 1.0f, 1.0f},
        {Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
        {Color::gray(), 0.0f, 0.0f, 0.5f},
        {Color::black(), 0.0f, 0.0f, 0.0f},
        {Color(0.2f, 0.4f, 0.3f), 5.0f / 12.0f, 0.5f, 0.4f},
    };
    for (const Case& c : cases) {
        float h = -1.0f, s = -1.0f, v = -1.0f;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb.r << ", " << c.rgb.g << ", " << c.rgb.b;
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        // The way back starts from the table's values, not the computed ones, so an error in one
        // direction cannot cancel out in the other.
        const Color back = Color::HSVToRGB(c.h, c.s, c.v);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
    }
    // Hue wraps round the wheel.
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red());
    // Negative hues wrap too: -2/3 plus a full turn is 1/3.
    EXPECT_EQ(Color::HSVToRGB(-2.0f / 3.0f, 1.0f, 1.0f), Color::green());
}

}  // namespace
