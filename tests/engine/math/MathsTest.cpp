/*
 * Pins down the scalar helpers of Maths with tables of inputs and expected results, walked in a
 * loop so that a failure prints the input that caused it. Exact comparison is the norm;
 * tolerance-based checks appear where float arithmetic may leave a rounding error. The damping
 * tests share RunSmoothDamp, which steps a value toward a target and records its extremes and
 * direction for the test to judge afterwards. The int limits, NaN and infinity constants at the
 * top feed the saturation cases.
 */
#include "engine/math/Maths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <type_traits>

using engine::Maths;

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(MathMaths, SafeToIntHandlesEveryEdge) {
    struct Case {
        double input;
        int expected;
    };
    // The table covers three rules: NaN becomes 0, values outside the int range stick to the
    // nearer limit, and the rest truncate toward zero. A double holds each 32-bit int exactly, so
    // the limits and their neighbours can be written here without rounding.
    const Case cases[] = {
        {kNaN, 0},
        {kInf, kIntMax},
        {-kInf, kIntMin},
        {2147483648.0, kIntMax},  // 2^31
        {-2147483649.0, kIntMin},  // -2^31 - 1
        {1e300, kIntMax},
        {2147483647.0, kIntMax},
        {-2147483648.0, kIntMin},
        {2147483646.9, 2147483646},
        {-2147483648.9, kIntMin},  // truncates to exactly INT32_MIN
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
        {0.0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Maths::SafeToInt(c.input), c.expected) << "input " << c.input;
}

TEST(MathMaths, SafeToInt64HandlesEveryEdge) {
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    struct Case {
        double input;
        std::int64_t expected;
    };
    // The largest int64, 2^63 - 1, has no exact double; the nearest one is 2^63, which is already
    // out of range and must saturate. The lower limit -2^63 is exact, so it converts as itself,
    // while -1e19 lies below it and is clamped.
    const Case cases[] = {
        {kNaN, 0},
        {kInf, max},
        {-kInf, min},
        {9223372036854775808.0, max},  // 2^63
        {-9223372036854775808.0, min},
        {-1e19, min},
        {4294967296.5, 4294967296},
        {-2.9, -2},
    };
    for (const Case& c : cases) EXPECT_EQ(Maths::SafeToInt64(c.input), c.expected) << "input " << c.input;
}

TEST(MathMaths, RoundGoesHalfToEven) {
    struct Case {
        float input;
        float expected;
    };
    // Ties go to the even neighbour: 2.5 lies between 2 and 3 and gives 2, while 3.5 gives 4. The
    // entries at 2.4999 and 2.5001 show that only an exact half is treated this way. For -0.5 the
    // sign of the zero is not checked, because -0.0f compares equal to 0.0f.
    const Case cases[] = {
        {0.5f, 0.0f},
        {1.5f, 2.0f},
        {2.5f, 2.0f},
        {3.5f, 4.0f},
        {-0.5f, 0.0f},
        {-1.5f, -2.0f},
        {-2.5f, -2.0f},
        {2.4999f, 2.0f},
        {2.5001f, 3.0f},
        {-2.5001f, -3.0f},
        {8388609.0f, 8388609.0f},  // above 2^23 every float is already whole
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Maths::Round(c.input), c.expected) << "input " << c.input;
        EXPECT_EQ(Maths::RoundToInt(c.input), static_cast<int>(c.expected)) << "input " << c.input;
    }
    EXPECT_EQ(Maths::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    // 1e10 is about five times the int range, so the result must saturate; a plain cast of such a
    // float is undefined behaviour in C++.
    EXPECT_EQ(Maths::RoundToInt(1e10f), kIntMax);
    EXPECT_EQ(Maths::RoundToInt(-1e10f), kIntMin);
}

TEST(MathMaths, FloorAndCeilToIntRoundTowardTheirSide) {
    // Negative input separates floor from truncation: -0.5 floors to -1, while a cast would give
    // 0.
    EXPECT_EQ(Maths::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Maths::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Maths::FloorToInt(2.9f), 2);
    EXPECT_EQ(Maths::CeilToInt(2.1f), 3);
    EXPECT_EQ(Maths::FloorToInt(std::numeric_limits<float>::infinity()), kIntMax);
}

TEST(MathMaths, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Maths::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it must also count as positive.
    EXPECT_EQ(Maths::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Maths::Sign(3.0f), 1.0f);
    EXPECT_EQ(Maths::Sign(-1e-30f), -1.0f);
}

TEST(MathMaths, MixedArgumentOverloadsResolveByPromotion) {
    // These checks run at compile time, so an overload that returns the wrong type breaks the
    // build. If Clamp(0.5f, 0, 1) resolved to int, the 0.5 would be cut to 0.
    static_assert(std::is_same_v<decltype(Maths::Clamp(0.5f, 0, 1)), float>);
    static_assert(std::is_same_v<decltype(Maths::Clamp(5, 0, 3)), int>);
    static_assert(std::is_same_v<decltype(Maths::Min(1, 2.5f)), float>);
    EXPECT_EQ(Maths::Clamp(0.5f, 0, 1), 0.5f);
    EXPECT_EQ(Maths::Clamp(-2.5f, 0, 1), 0.0f);
    EXPECT_EQ(Maths::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Maths::Max(1, 2.5f), 2.5f);
    EXPECT_EQ(Maths::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Maths::Max({3, 7, 2}), 7);
    // An empty list has no largest element, and the agreed answer is 0. The element type is
    // spelled out because bare braces give the compiler nothing to deduce it from.
    EXPECT_EQ(Maths::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(MathMaths, InterpolationClampsWhereItShould) {
    // A t of 1.5 is held at 1 and gives the end value 4; the unclamped form carries on to 2 + 2 *
    // 1.5 = 5.
    EXPECT_EQ(Maths::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Maths::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Maths::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Maths::InverseLerp(2.0f, 4.0f, 10.0f), 1.0f);
    // Equal ends would mean dividing zero by zero, so the result is fixed at 0.
    EXPECT_EQ(Maths::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_EQ(Maths::SmoothStep(0.0f, 1.0f, 0.5f), 0.5f);
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625.
    EXPECT_FLOAT_EQ(Maths::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    EXPECT_EQ(Maths::SmoothStep(0.0f, 1.0f, 2.0f), 1.0f);
    EXPECT_EQ(Maths::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Maths::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathMaths, AnglesWrapTheShortWay) {
    // 10 - 350 is -340, and adding a full turn gives the shorter way, 20.
    EXPECT_FLOAT_EQ(Maths::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Maths::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Maths::DeltaAngle(0.0f, 720.0f + 90.0f), 90.0f);
    EXPECT_FLOAT_EQ(Maths::LerpAngle(350.0f, 10.0f, 0.25f), 355.0f);
    EXPECT_FLOAT_EQ(Maths::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // A step of 50 exceeds the 20 degrees left, so the result is the target as given, 10 and not
    // 370.
    EXPECT_FLOAT_EQ(Maths::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
    EXPECT_FLOAT_EQ(Maths::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Maths::Repeat(7.0f, 3.0f), 1.0f);
    // PingPong repeats every 6 for a length of 3. At 4 it is one past the turn, so 3 - 1 = 2; at 7
    // it has begun again at 1.
    EXPECT_FLOAT_EQ(Maths::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Maths::PingPong(7.0f, 3.0f), 1.0f);
}

TEST(MathMaths, ApproximatelyScalesWithMagnitude) {
    // Neighbouring floats near 1 are about 1.2e-7 apart, so this is a single step. Near 1e6 the
    // gap of 0.5 is also accepted, as it is tiny relative to the values.
    EXPECT_TRUE(Maths::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Maths::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Maths::Approximately(1e6f, 1e6f + 0.5f));
    // Relative tolerance shrinks to nothing at zero, so a very small absolute margin takes over.
    // It must lie between 1e-45 and 1e-40.
    EXPECT_TRUE(Maths::Approximately(0.0f, 1e-45f));
    EXPECT_FALSE(Maths::Approximately(0.0f, 1e-40f));
}

TEST(MathMaths, PowersOfTwo) {
    struct Case {
        int input;
        bool isPower;
        int closest;
        int next;
    };
    // 3 and 6 lie midway between two powers, and such ties go up to 4 and 8. 5 is nearer to 4, yet
    // its next power is 8. Input of 0 or below gives 1, and for the largest int both answers stay
    // at 2^30 because 2^31 does not fit.
    const Case cases[] = {
        {-5, false, 1, 1}, {0, false, 1, 1}, {1, true, 1, 1},    {3, false, 4, 4},
        {5, false, 4, 8},  {6, false, 8, 8}, {64, true, 64, 64}, {kIntMax, false, 1 << 30, 1 << 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Maths::IsPowerOfTwo(c.input), c.isPower) << c.input;
        EXPECT_EQ(Maths::ClosestPowerOfTwo(c.input), c.closest) << c.input;
        EXPECT_EQ(Maths::NextPowerOfTwo(c.input), c.next) << c.input;
    }
}

// Simulates a follower chasing a target at a fixed frame rate.
struct SmoothDampRun {
    float position;
    // The same variable goes into each SmoothDamp call, so speed carries over from one frame to
    // the next.
    float velocity = 0.0f;
    float maxSeen;
    float minSeen;
    bool monotonic = true;
};

SmoothDampRun RunSmoothDamp(float from, float to, float smoothTime, float maxSpeed, float dt, int steps) {
    // The braces fill the fields in declaration order, so both extremes begin at the start value
    // and monotonic keeps its default of true.
    SmoothDampRun run{from, 0.0f, from, from};
    for (int i = 0; i < steps; ++i) {
        const float before = run.position;
        run.position = Maths::SmoothDamp(run.position, to, run.velocity, smoothTime, maxSpeed, dt);
        // The product is negative only when a step moves away from the target. Going from 10 to
        // -5, a step of -1 gives 15 and passes, while +1 gives -15 and clears the flag. A step of
        // zero is allowed.
        if ((to - from) * (run.position - before) < 0.0f) run.monotonic = false;
        run.maxSeen = Maths::Max(run.maxSeen, run.position);
        run.minSeen = Maths::Min(run.minSeen, run.position);
    }
    return run;
}

TEST(MathMaths, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float from, to, smoothTime, dt;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 0.3f, 1.0f / 60.0f},
        {10.0f, -5.0f, 0.3f, 1.0f / 60.0f},
        {0.0f, 1.0f, 0.05f, 0.5f},  // step far longer than the smoothing time
        {0.0f, 100.0f, 1.0f, 1.0f / 30.0f},
    };
    for (const Case& c : cases) {
        const SmoothDampRun run = RunSmoothDamp(c.from, c.to, c.smoothTime, Maths::Infinity, c.dt, 600);
        // The second case runs downward, so the bounds are sorted before the extremes are compared
        // with them.
        const float hi = Maths::Max(c.from, c.to), lo = Maths::Min(c.from, c.to);
        EXPECT_LE(run.maxSeen, hi) << c.from << " -> " << c.to;
        EXPECT_GE(run.minSeen, lo) << c.from << " -> " << c.to;
        EXPECT_TRUE(run.monotonic) << c.from << " -> " << c.to;
        EXPECT_NEAR(run.position, c.to, 1e-3f) << c.from << " -> " << c.to;
    }
}

TEST(MathMaths, SmoothDampRespectsMaxSpeedAndZeroDeltaTime) {
    const SmoothDampRun run = RunSmoothDamp(0.0f, 100.0f, 0.1f, 2.0f, 0.01f, 100);  // one second
    EXPECT_LE(run.position, 2.0f + 1e-3f);
    // At speed 2 for one second the follower can cover at most 2 units; the lower bound shows it
    // really uses most of that allowance.
    EXPECT_GT(run.position, 1.5f);

    float velocity = 3.0f;
    // With no time elapsed, both the position and the caller's velocity must come back untouched.
    EXPECT_EQ(Maths::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, Maths::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
}

}  // namespace
