#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/Log.h"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

TEST(MathAnimationCurve, PassesThroughKeysAndHoldsOutside) {
    const AnimationCurve curve{{0.0f, 1.0f, 0.0f, 3.0f}, {2.0f, 5.0f, -1.0f, 2.0f}, {3.0f, -2.0f, 4.0f, 0.0f}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 5.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), -2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-10.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(10.0f), -2.0f);
}

TEST(MathAnimationCurve, HermiteMidpointsUseScaledTangents) {
    // Flat ends: the classic smooth step, 3s^2 - 2s^3.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(1.0f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.15625f);

    // Tangents are slopes per unit time, so over a span of 2 they weigh twice as much
    // as they would on a unit interval: (s^3 - 2s^2 + s) * span * slope at s = 0.5.
    const AnimationCurve bump{{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 0.0f, 0.0f}};
    EXPECT_FLOAT_EQ(bump.Evaluate(1.0f), 0.125f * 2.0f * 2.0f);
    // And the slope leaving the first key matches its tangent.
    const float h = 1e-3f;
    EXPECT_NEAR((bump.Evaluate(h) - bump.Evaluate(0.0f)) / h, 2.0f, 1e-2f);
}

TEST(MathAnimationCurve, LinearIsExactlyAStraightLine) {
    const AnimationCurve line = AnimationCurve::Linear(1.0f, 10.0f, 5.0f, 30.0f);
    for (float t = 1.0f; t <= 5.0f; t += 0.25f) EXPECT_NEAR(line.Evaluate(t), 10.0f + (t - 1.0f) * 5.0f, 1e-4f) << t;
    const AnimationCurve flat = AnimationCurve::Constant(0.0f, 4.0f, 7.0f);
    EXPECT_FLOAT_EQ(flat.Evaluate(2.3f), 7.0f);
}

TEST(MathAnimationCurve, DegenerateCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    const AnimationCurve single{{3.0f, 4.5f}};
    for (float t : {-1.0f, 3.0f, 100.0f}) EXPECT_EQ(single.Evaluate(t), 4.5f);
    // An infinite tangent makes the segment a step.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped{{0.0f, 1.0f, 0.0f, inf}, {1.0f, 2.0f, inf, 0.0f}};
    EXPECT_EQ(stepped.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 2.0f);
}

TEST(MathAnimationCurve, EditingKeepsKeysSorted) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(Keyframe{1.0f, 10.0f}), 1);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1);  // time already taken
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[1].value, 10.0f);

    // Moving the first key past the others re-sorts it.
    EXPECT_EQ(curve.MoveKey(0, Keyframe{3.0f, 30.0f}), 2);
    EXPECT_EQ(curve.keys()[0].time, 1.0f);
    EXPECT_EQ(curve.keys()[2].value, 30.0f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe{2.0f, 0.0f}), -1);  // collides with the key at 2
    EXPECT_EQ(curve.keys()[0].time, 1.0f);

    curve.RemoveKey(1);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[1].time, 3.0f);

    engine::LogCapture capture;
    curve.RemoveKey(5);
    EXPECT_EQ(curve.MoveKey(-1, Keyframe{}), -1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2);
    EXPECT_EQ(curve.length(), 2);
}

}  // namespace
