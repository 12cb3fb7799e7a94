/*
 * Checks the easing curves by value and the look-up of custom curves by name and hash. A table
 * holds each built-in type with its midpoint, and further tests take the extremes, the exact ends
 * and progress outside 0 to 1. The custom-curve tests hand a list to Ease::Initialise, which sets
 * what later look-ups find, so each of them calls it before asking. LogCapture shows that a bad
 * type, a missing curve or an empty curve is reported while a usable result still comes back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/core/save/KeyHash.h"
#include "game/core/tween/AnimationCurveEasingFunction.h"
#include "game/core/tween/CustomEasingFunction.h"
#include "game/core/tween/Ease.h"

namespace {

using Veltrane::Ease;
using Type = Veltrane::Ease::Type;

// Leaves room for single-precision rounding: near 1, neighbouring floats lie about 1e-7 apart.
constexpr float kTolerance = 2e-5f;

// Rows stand in enum order, which the test checks by index. At the midpoint an Out curve is one
// minus its In curve, such as 0.71875 and 0.28125 for bounce. The curves that join both halves
// pass 0.5, so for those the midpoint cannot tell one family from another.
struct CurvePoint {
    Type type;
    const char* name;
    float atHalf;  // the value at the midpoint, worked out by hand from the formula
};

// Every curve at its defining points: 0 and 1 for all, the midpoint for each.
const CurvePoint kCurves[] = {
    {Type::Linear, "Linear", 0.5f},
    {Type::QuadIn, "QuadIn", 0.25f},
    {Type::QuadOut, "QuadOut", 0.75f},
    {Type::QuadOutIn, "QuadOutIn", 0.5f},
    {Type::CubicIn, "CubicIn", 0.125f},
    {Type::CubicOut, "CubicOut", 0.875f},
    {Type::CubicInOut, "CubicInOut", 0.5f},
    {Type::QuartIn, "QuartIn", 0.0625f},
    {Type::QuartOut, "QuartOut", 0.9375f},
    {Type::QuartInOut, "QuartInOut", 0.5f},
    {Type::QuintIn, "QuintIn", 0.03125f},
    {Type::QuintOut, "QuintOut", 0.96875f},
    {Type::QuintInOut, "QuintInOut", 0.5f},
    {Type::SineIn, "SineIn", 0.29289322f},
    {Type::SineOut, "SineOut", 0.70710678f},
    {Type::SineInOut, "SineInOut", 0.5f},
    {Type::CircIn, "CircIn", 0.13397460f},
    {Type::CircOut, "CircOut", 0.86602540f},
    {Type::CircInOut, "CircInOut", 0.5f},
    {Type::ExpoIn, "ExpoIn", 0.03125f},
    {Type::ExpoOut, "ExpoOut", 0.96875f},
    {Type::ExpoInOut, "ExpoInOut", 0.5f},
    {Type::ElasticIn, "ElasticIn", -0.02209709f},
    {Type::ElasticOut, "ElasticOut", 1.02209709f},
    {Type::ElastinInOut, "ElastinInOut", 0.5f},
    {Type::BackIn, "BackIn", -0.375f},
    {Type::BackOut, "BackOut", 1.375f},
    {Type::BackInOut, "BackInOut", 0.5f},
    {Type::BounceIn, "BounceIn", 0.28125f},
    {Type::BounceOut, "BounceOut", 0.71875f},
    {Type::BounceInOut, "BounceInOut", 0.5f},
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    // Fails when a type is added without a row, or a row without a type, and stops there because
    // the loop would go on to compare rows with the wrong types.
    ASSERT_EQ(std::size(kCurves), static_cast<size_t>(Ease::TypeCount));
    for (size_t i = 0; i < std::size(kCurves); ++i) {
        const CurvePoint& c = kCurves[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.type), static_cast<int>(i)) << "enum value out of order";
        EXPECT_NEAR(Ease::Interpolate(0.0f, c.type), 0.0f, kTolerance);
        EXPECT_NEAR(Ease::Interpolate(1.0f, c.type), 1.0f, kTolerance);
        EXPECT_NEAR(Ease::Interpolate(0.5f, c.type), c.atHalf, kTolerance);
        // The shared object answers the same as the shortcut.
        EXPECT_EQ(Ease::GetFunction(c.type)->Interpolate(0.3f), Ease::Interpolate(0.3f, c.type));
    }
}

TEST(EaseTest, ShapesAtTheirNamedExtremes) {
    struct Extreme {
        Type type;
        const char* name;
        float p;
        float value;
        float tolerance;
    };
    // QuadOutIn gives 2 · 0.25² = 0.125 at a quarter and 1 − 2 · 0.25² = 0.875 at three quarters,
    // which its midpoint of 0.5 does not show. nextafter yields the float just below 4/11, so two
    // rows check both sides of the first join between bounce pieces, where a mismatch would make
    // the curve jump.
    const Extreme extremes[] = {
        {Type::QuadOutIn, "QuadOutIn quarter", 0.25f, 0.125f, kTolerance},
        {Type::QuadOutIn, "QuadOutIn three quarters", 0.75f, 0.875f, kTolerance},
        {Type::BackIn, "BackIn dip", 0.53f, -0.3788f, 1e-3f},
        {Type::BackOut, "BackOut peak", 0.47f, 1.3788f, 1e-3f},
        {Type::BounceOut, "BounceOut just below the first break", std::nextafter(4.0f / 11.0f, 0.0f), 1.0f, 1e-5f},
        {Type::BounceOut, "BounceOut at the first break", 4.0f / 11.0f, 1.0f, 1e-5f},
        {Type::BounceOut, "BounceOut at the second break", 8.0f / 11.0f, 1.0f, 1e-5f},
        {Type::BounceOut, "BounceOut at the third break", 0.9f, 1.0f, 1e-5f},
        {Type::ElasticOut, "ElasticOut overshoot", 0.13782f, 1.36428f, 1e-3f},
    };
    for (const Extreme& e : extremes) {
        SCOPED_TRACE(e.name);
        EXPECT_NEAR(Ease::Interpolate(e.p, e.type), e.value, e.tolerance);
    }
    // The dip and the peak really are extremes of their curves.
    for (float p = 0.0f; p <= 1.0f; p += 0.01f) {
        // The bounds lie 0.0002 beyond the extremes -0.3788 and 1.3788 used above: room for
        // rounding, yet a deeper dip or a higher peak elsewhere on the curve would fail.
        EXPECT_GE(Ease::Interpolate(p, Type::BackIn), -0.3790f);
        EXPECT_LE(Ease::Interpolate(p, Type::BackOut), 1.3790f);
    }
}

TEST(EaseTest, ExponentialCurvesAreExactAtTheirEnds) {
    // Two to the power 10(p − 1), which gives the midpoint 0.03125, is about 0.00098 at p = 0, so
    // an exact 0 needs the end handled apart from the formula.
    EXPECT_EQ(Ease::Interpolate(0.0f, Type::ExpoIn), 0.0f);
    EXPECT_EQ(Ease::Interpolate(1.0f, Type::ExpoOut), 1.0f);
    EXPECT_EQ(Ease::Interpolate(0.0f, Type::ExpoInOut), 0.0f);
    EXPECT_EQ(Ease::Interpolate(1.0f, Type::ExpoInOut), 1.0f);
}

TEST(EaseTest, ProgressIsNotClamped) {
    // A completing case passes a state a little above 1.
    EXPECT_FLOAT_EQ(Ease::Interpolate(1.5f, Type::Linear), 1.5f);
    EXPECT_FLOAT_EQ(Ease::Interpolate(1.5f, Type::QuadIn), 2.25f);
    EXPECT_FLOAT_EQ(Ease::Interpolate(-0.5f, Type::CubicIn), -0.125f);
}

TEST(EaseTest, UnknownTypeIsLoggedAndEasesLinearly) {
    engine::LogCapture log;
    // The table has 31 rows numbered 0 to 30, so 31 is the first value past the known types.
    EXPECT_FLOAT_EQ(Ease::Interpolate(0.3f, static_cast<Type>(31)), 0.3f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown easing type 31"));
}

// Rises in a straight line to endValue at time 1, so the value at progress 1 tells which curve was
// found.
std::shared_ptr<Veltrane::CustomEasingFunction> Straight(const std::string& name, float endValue) {
    return std::make_shared<Veltrane::CustomEasingFunction>(name,
                                                            engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, endValue));
}

TEST(EaseTest, CustomCurvesAreFoundByNameOrHashAndTheFirstOfANameWins) {
    engine::LogCapture log;
    // Two curves share "pop", and the answer 2 rather than 3 shows which one was kept. "fade"
    // rises to 4, so half way it gives 2.
    Ease::Initialise({Straight("pop", 2.0f), Straight("pop", 3.0f), Straight("fade", 4.0f)});

    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("pop")->Interpolate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("fade")->Interpolate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction(Veltrane::KeyHash::Of("fade"))->Interpolate(1.0f), 4.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(EaseTest, MissingCustomCurveIsLoggedAndGivesTheSmoothDefault) {
    engine::LogCapture log;
    Ease::Initialise({});

    auto byName = Ease::GetCustomEasingFunction("wobble");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Tween]: Custom easing wobble is missing!"));
    EXPECT_EQ(byName->Name(), "default");
    EXPECT_NEAR(byName->Interpolate(0.25f), 0.15625f, 1e-5f);  // 3p² − 2p³
    // A straight line would pass this point too. The quarter point above tells the default apart:
    // 3 · 0.0625 − 2 · 0.015625 = 0.15625.
    EXPECT_NEAR(byName->Interpolate(0.5f), 0.5f, 1e-5f);

    auto byHash = Ease::GetCustomEasingFunction(12345);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Tween]: Custom easing is missing!"));
    // Both failed look-ups hand out the same shared object, so a change made through one result
    // would show in the other.
    EXPECT_EQ(byHash, byName);
}

TEST(EaseTest, CurveEasingIsStretchedToItsLastKey) {
    Veltrane::AnimationCurveEasingFunction curve(engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f));
    EXPECT_FLOAT_EQ(curve.totalEasingTime, 2.0f);
    EXPECT_FLOAT_EQ(curve.Interpolate(0.5f), 5.0f);  // read at time 1

    // A custom curve re-reads its last key when initialised.
    auto custom = Straight("late", 1.0f);
    // The curve is swapped after construction. Initialise then takes the new last key at time 4,
    // so progress 0.5 reads time 2 and gives 0.5; with the old length of 1 it would read time 0.5
    // and give 0.125.
    custom->easingCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 4.0f, 1.0f);
    Ease::Initialise({custom});
    EXPECT_FLOAT_EQ(custom->totalEasingTime, 4.0f);
    EXPECT_FLOAT_EQ(custom->Interpolate(0.5f), 0.5f);
}

TEST(EaseTest, CurveWithoutKeysIsLoggedAndPassesProgressThrough) {
    engine::LogCapture log;
    // The error comes from the constructor, before any progress is asked for, and the object stays
    // usable.
    Veltrane::AnimationCurveEasingFunction empty{engine::AnimationCurve()};
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "at least one key"));
    EXPECT_FLOAT_EQ(empty.Interpolate(0.7f), 0.7f);
}

}  // namespace
