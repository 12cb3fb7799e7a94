/*
 * Tests a static, seedable random generator by two routes: chosen states that force the lowest or
 * highest raw draw, and large samples compared with the expected distribution. The forced states
 * check rounding at the ends of a range, which sampling would hardly ever reach. The samples check
 * range, evenness and geometric uniformity, with tolerances wide enough for normal scatter.
 * Generator state is shared, so the fixture resets it around each test, which also makes the
 * samples repeatable.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRegistry::ResetAll(); }
    void TearDown() override { ResetRegistry::ResetAll(); }

    // States whose next draw is the lowest / highest 32-bit value: with x == 0
    // the step reduces to w ^ (w >> 19).
    static Random::State NextIsZero() { return {0u, 1u, 0u, 0u}; }
    // Here w >> 19 is 0x1FFF, exactly the 13 low bits that are clear in w, so the xor gives
    // 0xFFFFFFFF. The 1 in the second word keeps the zero variant above from being the all-zero
    // state, which SetState refuses.
    static Random::State NextIsMax() { return {0u, 1u, 0u, 0xFFFFE000u}; }
};

// The first argument is inclusive and the second exclusive, whichever is larger: (0, 10) gives 0
// to 9, but (10, 0) gives 1 to 10. Equal arguments return that value.
struct IntRangeCase {
    int a;
    int b;
    int lowest;  // smallest value allowed
    int highest;  // largest value allowed
};

TEST_F(RandomTest, IntRangeStaysInsideAndHitsEveryAllowedValue) {
    const IntRangeCase cases[] = {
        {0, 10, 0, 9}, {-5, 5, -5, 4}, {3, 3, 3, 3}, {7, 8, 7, 7}, {10, 0, 1, 10}, {0, -1, 0, 0}, {-2, -6, -5, -2},
    };
    for (const IntRangeCase& c : cases) {
        std::map<int, int> seen;
        // With at most ten allowed values, 20000 draws leave practically no chance of missing one.
        for (int i = 0; i < 20000; ++i) {
            const int v = Random::Range(c.a, c.b);
            ASSERT_GE(v, c.lowest) << c.a << ".." << c.b;
            ASSERT_LE(v, c.highest) << c.a << ".." << c.b;
            ++seen[v];
        }
        // For (-2, -6) the allowed values are -5 to -2, so -2 - (-5) + 1 = 4 distinct results are
        // expected.
        EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1) << c.a << ".." << c.b;
    }
}

TEST_F(RandomTest, IntRangeAtTheExtremeDrawNeverReturnsTheExclusiveEnd) {
    // The state is set again before each call because a draw advances it.
    Random::SetState(NextIsMax());
    EXPECT_EQ(Random::Range(0, 10), 9);
    Random::SetState(NextIsMax());
    EXPECT_EQ(Random::Range(10, 0), 1);
    Random::SetState(NextIsMax());
    // The width here is 2^32 - 1, which fits an unsigned 32-bit value but not an int.
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);
    Random::SetState(NextIsMax());
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MIN + 1);
}

TEST_F(RandomTest, IntRangeOverTheWholeIntSpanDoesNotOverflow) {
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_NE(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST_F(RandomTest, IntRangeIsEvenlySpread) {
    constexpr int kDraws = 120000;
    int counts[6] = {};
    for (int i = 0; i < kDraws; ++i) ++counts[Random::Range(0, 6)];
    // Each count should be 20000, give or take 1000. The standard deviation is about 129, so an
    // even generator stays well inside.
    for (int count : counts) EXPECT_NEAR(count, kDraws / 6, kDraws / 6 / 20);
}

TEST_F(RandomTest, FloatRangeAndValueReachBothEndsExactly) {
    struct Ends {
        float a;
        float b;
    };
    for (const Ends e : {Ends{0.1f, 0.3f}, Ends{0.3f, 0.1f}, Ends{-7.5f, 2.25f}, Ends{1e-3f, 1e7f}}) {
        // The lowest draw must give the first argument and the highest the second, even when the
        // first is larger. Equality is exact because plain interpolation can miss the far end by a
        // rounding step.
        Random::SetState(NextIsZero());
        EXPECT_EQ(Random::Range(e.a, e.b), e.a);
        Random::SetState(NextIsMax());
        EXPECT_EQ(Random::Range(e.a, e.b), e.b);
    }
    Random::SetState(NextIsZero());
    EXPECT_EQ(Random::Value(), 0.0f);
    Random::SetState(NextIsMax());
    EXPECT_EQ(Random::Value(), 1.0f);
    Random::SetState(NextIsMax());
    EXPECT_FALSE(Random::Chance(1.0f)) << "Chance compares Value() < p";
}

TEST_F(RandomTest, FloatRangeStaysInsideOverManyDraws) {
    double sum = 0.0;
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::Range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
        // Reversed ends are valid for floats too, and both ends may be returned.
        const float m = Random::Range(5.0f, -5.0f);
        ASSERT_GE(m, -5.0f);
        ASSERT_LE(m, 5.0f);
        const float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        sum += u;
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST_F(RandomTest, ChanceMatchesItsProbability) {
    constexpr int kDraws = 100000;
    int hits = 0;
    for (int i = 0; i < kDraws; ++i) hits += Random::Chance(0.25f);
    EXPECT_NEAR(hits, kDraws / 4, kDraws / 100);
    // Value() is at least 0, so the strict comparison with p = 0 cannot succeed.
    for (int i = 0; i < 1000; ++i) ASSERT_FALSE(Random::Chance(0.0f));
}

TEST_F(RandomTest, SameSeedSameSequenceAndStateReplays) {
    // Mixes integer, float and disc draws, so a change in how many raw draws any of them consumes
    // also shows up in the sequence.
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::Value());
            values.push_back(Random::InsideUnitCircle().x);
        }
        return values;
    };
    Random::InitState(1234);
    const std::vector<float> first = draw();
    Random::InitState(1234);
    EXPECT_EQ(draw(), first);
    Random::InitState(1235);
    EXPECT_NE(draw(), first);

    Random::InitState(99);
    draw();
    // Saved after 150 values and not right after seeding, so the state has to capture the position
    // in the sequence as well as the seed.
    const Random::State saved = Random::GetState();
    const std::vector<float> after = draw();
    Random::SetState(saved);
    EXPECT_EQ(draw(), after);

    Random::InitState(0);
    const std::vector<float> seedZero = draw();
    Random::InitState(5);
    // Reset must lead to the same sequence as seeding with 0, whatever seed was used before.
    Random::Reset();
    EXPECT_EQ(draw(), seedZero);
}

TEST_F(RandomTest, SequenceForASeedIsPinned) {
    // Saved replays depend on this exact sequence; a change here breaks them.
    Random::InitState(1);
    std::vector<std::uint32_t> values;
    for (int i = 0; i < 4; ++i) values.push_back(Random::NextUInt());
    EXPECT_EQ(values, (std::vector<std::uint32_t>{0xE8570218u, 0x1E01BC81u, 0x7DB7D39Cu, 0x6A32B132u}));
}

TEST_F(RandomTest, AllZeroStateIsRefused) {
    LogCapture capture;
    const Random::State before = Random::GetState();
    // An all-zero state is a fixed point of a xorshift generator: each step would give zero again.
    // SetState therefore keeps the old state and logs an error, and seeding must not produce it
    // either.
    Random::SetState(Random::State{});
    EXPECT_EQ(Random::GetState(), before);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    for (std::uint32_t seed : {0u, 1u, 0xFFFFFFFFu}) {
        Random::InitState(seed);
        EXPECT_NE(Random::GetState(), Random::State{});
    }
}

TEST_F(RandomTest, InsideUnitCircleIsUniformOverTheDisc) {
    constexpr int kDraws = 100000;
    int innerHalf = 0;
    int quadrants[4] = {};
    for (int i = 0; i < kDraws; ++i) {
        const Vector2 p = Random::InsideUnitCircle();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        innerHalf += p.sqrMagnitude() < 0.25f;
        // The signs form an index from 0 to 3: x = -0.3, y = 0.2 gives 1 * 2 + 0 = 2. Each
        // quadrant should hold 25000 points, within 1000.
        ++quadrants[(p.x < 0) * 2 + (p.y < 0)];
    }
    // Area ratio of the radius-0.5 disc: a sqrt-free polar draw would give 0.5.
    EXPECT_NEAR(static_cast<double>(innerHalf) / kDraws, 0.25, 0.01);
    for (int q : quadrants) EXPECT_NEAR(q, kDraws / 4, kDraws / 100);
}

TEST_F(RandomTest, InsideUnitSphereIsUniformOverTheBall) {
    constexpr int kDraws = 100000;
    int innerHalf = 0;
    int above = 0;
    for (int i = 0; i < kDraws; ++i) {
        const Vector3 p = Random::InsideUnitSphere();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        innerHalf += p.sqrMagnitude() < 0.25f;
        above += p.z > 0;
    }
    // The ball of radius 0.5 has 0.5^3 = 0.125 of the volume. Using the disc's square root for the
    // radius would give 0.25 here.
    EXPECT_NEAR(static_cast<double>(innerHalf) / kDraws, 0.125, 0.01);
    EXPECT_NEAR(above, kDraws / 2, kDraws / 100);
}

TEST_F(RandomTest, OnUnitSphereHasUnitLengthAndCoversTheSurfaceEvenly) {
    constexpr int kDraws = 100000;
    int polarCap = 0;
    double sx = 0, sy = 0, sz = 0;
    for (int i = 0; i < kDraws; ++i) {
        const Vector3 p = Random::OnUnitSphere();
        ASSERT_NEAR(p.magnitude(), 1.0f, 1e-5f);
        polarCap += p.z > 0.5f;
        sx += p.x;
        sy += p.y;
        sz += p.z;
    }
    // A cap of height h covers h/2 of the sphere: here 0.25.
    EXPECT_NEAR(static_cast<double>(polarCap) / kDraws, 0.25, 0.01);
    // Means near zero show that no side is favoured, which the cap on the positive z side cannot
    // show by itself.
    EXPECT_NEAR(sx / kDraws, 0.0, 0.01);
    EXPECT_NEAR(sy / kDraws, 0.0, 0.01);
    EXPECT_NEAR(sz / kDraws, 0.0, 0.01);
}

}  // namespace
}  // namespace engine
