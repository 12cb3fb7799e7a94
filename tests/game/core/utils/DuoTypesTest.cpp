/*
 * Checks small value pairs, optional overrides and a callback list by calling them directly with
 * literal inputs, without an engine world. Pairs are built from two ends, then interpolated,
 * clamped, divided or printed, and compared with numbers worked out by hand. Rounding differs
 * between the pair types, so an expectation for one can't be carried over to another. The random
 * generator is shared state and is seeded before it is drawn from, which makes a run repeatable.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/Random.h"
#include "game/core/utils/DuoColor.h"
#include "game/core/utils/DuoFloat.h"
#include "game/core/utils/DuoInt.h"
#include "game/core/utils/DuoTypesExtensions.h"
#include "game/core/utils/DuoVector3.h"
#include "game/core/utils/FloatToggle.h"
#include "game/core/utils/SimpleCallback.h"
#include "game/core/utils/StringToggle.h"

using Veltrane::DuoColor;
using Veltrane::DuoFloat;
using Veltrane::DuoInt;
using Veltrane::DuoVector3;

namespace {

TEST(DuoIntTest, LerpRoundsHalvesToEvenAndClampsLikeClamp) {
    // Several products land on a half: 0.25 gives 2.5 and goes to the even 2, 0.35 gives 3.5 and
    // goes to 4, 0.05 gives 0.5 and goes to 0. Rounding halves up would give 3 and 1 for the first
    // and last of these.
    struct Case {
        float t;
        int expected;
    } cases[] = {{0.25f, 2}, {0.35f, 4}, {-1.0f, 0}, {2.0f, 10}, {0.5f, 5}, {0.05f, 0}, {0.15f, 2}};
    DuoInt pair(0, 10);
    for (const Case& c : cases) EXPECT_EQ(pair.Lerp(c.t), c.expected) << "t = " << c.t;
}

TEST(DuoIntTest, ReversedEndsAreNotSwapped) {
    DuoInt reversed(5, 3);
    // The lower test wins: 4 is below the first end, 5, so 5 comes back although it is above the
    // second. Sorted ends would give 4 here and 5 below.
    EXPECT_EQ(reversed.Clamp(4), 5);
    EXPECT_EQ(reversed.Clamp(6), 3);
}

TEST(DuoIntTest, ArithmeticTruncatesTowardZero) {
    // -7 / 2 is -3.5 and becomes -3, where flooring would give -4. Scaling by a float cuts as
    // well: 3.5 becomes 3, while Lerp would round it to 4.
    DuoInt q = DuoInt(7, -7) / DuoInt(2, 2);
    EXPECT_EQ(q.firstValue, 3);
    EXPECT_EQ(q.secondValue, -3);
    DuoInt h = DuoInt(7, 7) * 0.5f;
    EXPECT_EQ(h.firstValue, 3);
    EXPECT_EQ(h.secondValue, 3);
    EXPECT_EQ(DuoInt(3, -7).ToString(), "(3, -7)");
}

TEST(DuoIntTest, RandomIncludesTheUpperEndAndRangeExcludesIt) {
    engine::Random::InitState(3);
    bool sawFiveByRandom = false, sawFiveByRange = false;
    for (int i = 0; i < 500; ++i) {
        int r = DuoInt(3, 5).Random();
        int g = Veltrane::DuoTypesExtensions::Range(DuoInt(3, 5));
        ASSERT_GE(r, 3);
        ASSERT_LE(r, 5);
        ASSERT_GE(g, 3);
        ASSERT_LE(g, 4);
        sawFiveByRandom |= r == 5;
        sawFiveByRange |= g == 5;
    }
    EXPECT_TRUE(sawFiveByRandom);
    EXPECT_FALSE(sawFiveByRange);
    // Equal ends leave nothing below the upper one, yet the shared value is returned.
    EXPECT_EQ(Veltrane::DuoTypesExtensions::Range(DuoInt(4, 4)), 4);
}

TEST(DuoFloatTest, LerpIndexerMinAndRemap) {
    EXPECT_FLOAT_EQ(DuoFloat(2, 4).Lerp(1.5f), 4.0f);
    EXPECT_FLOAT_EQ(DuoFloat(4, 2).Min(), 2.0f);
    // An index past the second value reads the second value.
    EXPECT_FLOAT_EQ(DuoFloat(1, 2)[5], 2.0f);
    EXPECT_FLOAT_EQ(DuoFloat(1, 2)[0], 1.0f);
    EXPECT_FLOAT_EQ(DuoFloat::Remap(5, DuoFloat(0, 10), DuoFloat(100, 200)), 150.0f);
    // Remap doesn't clamp: 20 is twice the source span, so the result is 100 + 2 * 100.
    EXPECT_FLOAT_EQ(DuoFloat::Remap(20, DuoFloat(0, 10), DuoFloat(100, 200)), 300.0f);
}

TEST(DuoFloatTest, FormatsWithOneDecimalAndAPoint) {
    EXPECT_EQ(DuoFloat(1.5f, -3.0f).ToString(), "(1.5, -3.0)");
    DuoVector3 pair(engine::Vector3(0, 1, 0), engine::Vector3(1.5f, 2, -1));
    EXPECT_EQ(pair.ToString(), "[(0.0, 1.0, 0.0), (1.5, 2.0, -1.0)]");
}

TEST(DuoDivisionTest, ZeroDivisorsFailBeforeComputing) {
    EXPECT_THROW(DuoFloat(1, 1) / 0.0f, std::domain_error);
    EXPECT_THROW(DuoInt(1, 1) / 0.0f, std::domain_error);
    EXPECT_THROW(DuoInt(1, 1) / DuoInt(1, 0), std::domain_error);
    DuoVector3 one = DuoVector3::One();
    // One zero component in either vector is enough to throw.
    EXPECT_THROW(one / DuoVector3(engine::Vector3(1, 1, 1), engine::Vector3(1, 0, 1)), std::domain_error);
}

TEST(DuoColorTest, LerpTruncatesEachChannel) {
    DuoColor pair(engine::Color32(0, 0, 0, 255), engine::Color32(255, 255, 255, 255));
    engine::Color32 mid = pair.Lerp(0.5f);
    EXPECT_EQ(mid.r, 127);
    EXPECT_EQ(mid.g, 127);
    EXPECT_EQ(mid.b, 127);
    EXPECT_EQ(mid.a, 255);
}

TEST(ToggleTypeTest, HandleReturnsTheNewValueOnlyWhenEnabled) {
    Veltrane::FloatToggle toggle;
    toggle.newValue = 9.0f;
    toggle.enabled = false;
    EXPECT_FLOAT_EQ(toggle.Handle(2.0f), 2.0f);
    toggle.enabled = true;
    EXPECT_FLOAT_EQ(toggle.Handle(2.0f), 9.0f);

    const Veltrane::StringToggle name(true, "override");
    EXPECT_EQ(name.Handle("given"), "override");
    // A default-built toggle starts disabled and passes its argument through.
    EXPECT_EQ(Veltrane::StringToggle().Handle("given"), "given");
}

TEST(SimpleCallbackTest, EmptyIsNotSetAndTargetsRunInOrder) {
    SimpleCallback callback;
    EXPECT_FALSE(callback.IsSet());
    std::string order;
    callback.Add([&] { order += "a"; });
    callback.Add([&] { order += "b"; });
    EXPECT_TRUE(callback.IsSet());
    callback.Invoke();
    EXPECT_EQ(order, "ab");
}

}  // namespace
