/*
 * Checks Vector2 and its integer counterpart: normalising, signed angles, clamped steps, damping,
 * conversion and hashing. Float results are mostly compared by distance through Near, which prints
 * both vectors when it fails.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/math/Vector2Int.h"

using engine::Vector2;
using engine::Vector2Int;

namespace {

::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
    if (Vector2::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") vs (" << expected.x << ", "
                                         << expected.y << ")";
}

TEST(MathVector2, NormalizeGivesZeroAtOrBelowTheThreshold) {
    const Vector2 direction{0.6f, -0.8f};
    // The direction has length 1 (0.36 + 0.64), so the factor is the vector's length. The cut-off
    // must lie between 9e-6 and 2e-5; shorter vectors give zero and not a direction made of
    // rounding noise.
    for (float length : {0.0f, 1e-6f, 9e-6f}) EXPECT_EQ((direction * length).normalized(), Vector2::zero()) << length;
    for (float length : {2e-5f, 1.0f, 1e6f}) EXPECT_TRUE(Near((direction * length).normalized(), direction)) << length;
}

TEST(MathVector2, SignedAngleIsCounterClockwisePositive) {
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::down()), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right(), Vector2{-1.0f, 1.0f}), 135.0f);
    // A zero vector has no direction, so the angle is defined as 0 and no division by its length
    // may leak out as NaN.
    EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
}

TEST(MathVector2, ReflectClampAndMove) {
    EXPECT_TRUE(Near(Vector2::Reflect(Vector2{1.0f, -1.0f}, Vector2::up()), Vector2{1.0f, 1.0f}));
    // The length of (6, 8) is 10, so a limit of 5 halves both components.
    EXPECT_TRUE(Near(Vector2::ClampMagnitude(Vector2{6.0f, 8.0f}, 5.0f), Vector2{3.0f, 4.0f}));
    EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2::zero(), Vector2{0.0f, 10.0f}, 4.0f), Vector2{0.0f, 4.0f}));
    EXPECT_TRUE(Near(Vector2::Lerp(Vector2::zero(), Vector2::one(), 3.0f), Vector2::one()));
    EXPECT_TRUE(Near(Vector2::LerpUnclamped(Vector2::zero(), Vector2::one(), 3.0f), Vector2{3.0f, 3.0f}));
}

TEST(MathVector2, SmoothDampConvergesWithoutOvershoot) {
    const Vector2 target{-3.0f, 7.0f};
    Vector2 position, velocity;
    for (int i = 0; i < 300; ++i) {
        position = Vector2::SmoothDamp(position, target, velocity, 0.2f, engine::Maths::Infinity, 1.0f / 60.0f);
        // Measured from the origin, the dot product turns negative as soon as the position passes
        // the target.
        EXPECT_GE(Vector2::Dot(target - position, target), 0.0f) << "step " << i;
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));
}

TEST(MathVector2Int, ArithmeticConversionAndHashing) {
    const Vector2Int a{3, -4};
    EXPECT_EQ(a + Vector2Int::one(), (Vector2Int{4, -3}));
    EXPECT_EQ(-a, (Vector2Int{-3, 4}));
    EXPECT_EQ(a.sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(a.magnitude(), 5.0f);
    // Written as a plain assignment so that it compiles only while the conversion is implicit.
    const Vector2 widened = a;
    EXPECT_EQ(widened, (Vector2{3.0f, -4.0f}));
    // Rounds toward positive infinity on each axis: -0.5 gives 0 and 1.1 gives 2.
    EXPECT_EQ(Vector2Int::CeilToInt(Vector2{-0.5f, 1.1f}), (Vector2Int{0, 2}));
    std::unordered_set<Vector2Int> cells{a, Vector2Int{-4, 3}, a};
    // The repeated a is stored once, which needs the hash and the equality operator to agree.
    EXPECT_EQ(cells.size(), 2u);
}

}  // namespace
