/*
 * Tests the helpers for colours, text, enums, collections, random draws, vectors, transforms,
 * scrolling and physics layers, mostly with literal inputs and small tables. The tests that create
 * game objects run on the engine fixture, the rest stand alone. Several random tests seed the
 * shared generator, draw by hand, seed it again with the same number and compare, so they fix the
 * order of the draws as well as the result. Where a message is expected, a LogCapture is opened
 * before the call that should log it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/math/Bounds.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/utils/CoreExtensions.h"
#include "game/core/utils/EnumUtils.h"
#include "game/core/utils/ExtendedRandom.h"
#include "game/core/utils/PhysicsHelper.h"
#include "tests/fixtures/EngineTest.h"

namespace utilities_test {

// The values are out of order and have gaps, so the tests can tell declaration order from value
// order and 2 from a valid member.
enum class Fruit { Pear = 5, Apple = 1, Plum = 3 };
// Lies in Fruit's own namespace, outside the unnamed one, where argument-dependent lookup can find
// it. The parameter has no name because only its type matters.
constexpr std::array<Veltrane::EnumEntry<Fruit>, 3> EnumEntries(Fruit) {
    return {{{Fruit::Pear, "Pear"}, {Fruit::Apple, "Apple"}, {Fruit::Plum, "Plum"}}};
}

namespace {

using engine::Color;
using engine::Vector3;
using Veltrane::CoreExtensions;
using Veltrane::EnumUtils;

class UtilitiesTest : public testing_support::EngineTest {};

TEST(CoreExtensionsColour, ToHexClampsAndIgnoresAlpha) {
    struct Row {
        Color color;
        const char* text;
    };
    // Channels are clamped, multiplied by 255 and cut, not rounded: 0.5 gives 127.5 and so 7F, and
    // 0.3 gives 76.5 and so 4C. In the second row 1.2 becomes FF and -0.5 becomes 00.
    for (const Row& row : {Row{{1, 0.5f, 0}, "#FF7F00"}, Row{{1.2f, -0.5f, 1, 0}, "#FF00FF"},
                           Row{{0, 0, 0, 1}, "#000000"}, Row{{0.1f, 0.2f, 0.3f}, "#19334C"}}) {
        EXPECT_EQ(CoreExtensions::ToHex(row.color), row.text);
    }
}

TEST(CoreExtensionsColour, SetAlphaByFloatIntegerAndByte) {
    const Color c(0.2f, 0.4f, 0.6f, 1);
    EXPECT_FLOAT_EQ(CoreExtensions::SetAlpha(c, 0.25f).a, 0.25f);
    // An int is taken as 0 to 255, so 128 / 255 = 0.50196. The argument's type picks the overload,
    // and the byte below takes another path with the same number.
    EXPECT_NEAR(CoreExtensions::SetAlpha(c, 128).a, 0.50196f, 1e-5f);
    EXPECT_FLOAT_EQ(CoreExtensions::SetAlpha(c, std::uint8_t{128}).a, 128.0f) << "bytes are not divided";
    EXPECT_FLOAT_EQ(CoreExtensions::SetAlpha(c, 0.25f).g, 0.4f);
}

TEST(CoreExtensionsText, RegularExpressionHelpers) {
    struct Row {
        const char* in;
        const char* spaced;
    };
    // A space goes in where a small letter meets a capital. A text that is already spaced, or all
    // capitals, has no such place and stays as it is.
    for (const Row& row : {Row{"myCoolName", "my Cool Name"}, Row{"my Cool", "my Cool"}, Row{"ABC", "ABC"},
                           Row{"aB", "a B"}, Row{"", ""}}) {
        EXPECT_EQ(CoreExtensions::AddSpaces(row.in), row.spaced) << row.in;
    }
    EXPECT_EQ(CoreExtensions::FindStringInsideBrackets("Reward [Gold] x2"), "Gold");
    // The match runs from the first opening bracket to the last closing one, so brackets in
    // between are kept as text.
    EXPECT_EQ(CoreExtensions::FindStringInsideBrackets("[a] [b]"), "a] [b") << "greedy";
    engine::LogCapture capture;
    EXPECT_EQ(CoreExtensions::FindStringInsideBrackets("none"), "");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "no text inside brackets"));
}

// The scan must give what the bracket expression gives: checked against the
// standard library's own matcher on short texts, where its recursion is safe.
TEST(CoreExtensionsText, BracketScanAgreesWithTheExpression) {
    // The class excludes the round closing bracket, not the square one. So "a[b]c]d)e]" gives
    // "b]c", as the run must stop before the round bracket, and "[x)] [y]" fails at its first
    // bracket and gives "y".
    const std::regex expression(R"(\[([^)]*)\])");
    auto expected = [&](const std::string& text) {
        std::smatch match;
        // No match and an empty match both become an empty string, so "[]" and "][" compare alike
        // here.
        return std::regex_search(text, match, expression) ? match[1].str() : std::string();
    };
    const char* fixed[] = {"[x)]", "[x)] [y]", "[[a]]", "a[b]c]d)e]", "[)][z]", "[]",
                           "][",   "[(])",     "[a",    "((([b]))",   ")[c]",   "[d]e)f]"};
    engine::LogCapture capture;
    for (const char* text : fixed) EXPECT_EQ(CoreExtensions::FindStringInsideBrackets(text), expected(text)) << text;
    // A fixed seed gives the same 2000 texts on every run, so a failure can be repeated.
    std::mt19937 generator(7);
    const char alphabet[] = "[]()a";
    for (int i = 0; i < 2000; ++i) {
        // Lengths run from 0 to 11, so the empty text is covered too. The index below stays under
        // 5, which leaves out the array's closing null character.
        std::string text(generator() % 12, ' ');
        for (char& c : text) c = alphabet[generator() % 5];
        // An assertion, so the first mismatch ends the test instead of printing up to 2000 of
        // them.
        ASSERT_EQ(CoreExtensions::FindStringInsideBrackets(text), expected(text)) << text;
    }
}

TEST(CoreExtensionsText, BracketScanCopesWithAVeryLongText) {
    // The expected text is known directly, because the standard matcher may recurse once per
    // character and run out of stack at this length.
    const std::string inside(100'000, 'x');
    EXPECT_EQ(CoreExtensions::FindStringInsideBrackets("[" + inside + "]"), inside);
    engine::LogCapture capture;
    // With no closing bracket the whole text counts as a miss: an empty result and a warning.
    EXPECT_EQ(CoreExtensions::FindStringInsideBrackets("[" + inside), "");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "no text inside brackets"));
}

TEST(CoreExtensionsEnum, RoundTripsAndFallbacks) {
    for (Fruit fruit : EnumUtils::GetEnumArray<Fruit>()) {
        const std::string name(EnumUtils::GetName(fruit));
        EXPECT_EQ(CoreExtensions::ToEnum(name, false, Fruit::Apple), fruit) << name;
    }
    // The flag makes the comparison ignore case; without it the same text falls back to Apple
    // further down.
    EXPECT_EQ(CoreExtensions::ToEnum("plum", true, Fruit::Apple), Fruit::Plum);
    // Digits are read as the member's value, not its position, so "5" is Pear.
    EXPECT_EQ(CoreExtensions::ToEnum("5", false, Fruit::Apple), Fruit::Pear);
    engine::LogCapture capture;
    EXPECT_EQ(CoreExtensions::ToEnum("plum", false, Fruit::Apple), Fruit::Apple);
    EXPECT_EQ(capture.Count(engine::LogLevel::Info), 1);
    EXPECT_EQ(CoreExtensions::ToEnum("", false, Fruit::Pear), Fruit::Pear);
    // The count is still 1 from the failed "plum" above, so the empty text added no message.
    EXPECT_EQ(capture.Count(engine::LogLevel::Info), 1) << "an empty text is quiet";
}

TEST(EnumUtilsTest, ArraySortedDefaultValidAndRandom) {
    // Sorted by value, 1, 3 and 5, and not in the order of the entry table. The default below is
    // the first of these, not Pear, which is listed first.
    EXPECT_EQ(EnumUtils::GetEnumArray<Fruit>(), (std::vector<Fruit>{Fruit::Apple, Fruit::Plum, Fruit::Pear}));
    EXPECT_EQ(EnumUtils::GetDefaultEnum<Fruit>(), Fruit::Apple);
    EXPECT_TRUE(EnumUtils::IsEnumValid(Fruit::Plum));
    // 2 lies between the smallest and largest values but belongs to no member, so a mere range
    // check would wrongly accept it.
    EXPECT_FALSE(EnumUtils::IsEnumValid(static_cast<Fruit>(2)));
    engine::Random::InitState(7);
    // Draws the index by hand; after the same seed, GetRandomEnum must pick that index from the
    // sorted array, not from the entry table.
    const int k = engine::Random::Range(0, 3);
    engine::Random::InitState(7);
    EXPECT_EQ(EnumUtils::GetRandomEnum<Fruit>(), EnumUtils::GetEnumArray<Fruit>()[static_cast<size_t>(k)]);
}

TEST(CoreExtensionsCollections, RangeAndShapeHelpers) {
    const std::vector<int> three{1, 2, 3};
    EXPECT_FALSE(CoreExtensions::IsInRange(three, -1));
    EXPECT_FALSE(CoreExtensions::IsInRange(three, 3));
    EXPECT_TRUE(CoreExtensions::IsInRange(three, 2));
    EXPECT_TRUE(CoreExtensions::IsLast(three, 2));
    EXPECT_EQ(CoreExtensions::Last(three), 3);
    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(CoreExtensions::IsNullOrEmpty(missing));
    EXPECT_TRUE(CoreExtensions::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(CoreExtensions::IsNullOrEmpty(three));
    // Two null pointers count as equal, while null against a real vector does not.
    EXPECT_TRUE(CoreExtensions::ArraysEqual(missing, missing));
    EXPECT_FALSE(CoreExtensions::ArraysEqual(missing, &three));
    // The containers may differ in type, as only their elements and length are compared.
    EXPECT_TRUE(CoreExtensions::ArraysEqual(three, std::array<int, 3>{1, 2, 3}));
    EXPECT_FALSE(CoreExtensions::ArraysEqual(three, std::vector<int>{1, 2}));

    struct Row {
        int count;
        std::vector<int> kept;
    };
    // A count of 5 is more than the three elements and gives an empty result, the same as dropping
    // exactly 3.
    for (const Row& row : {Row{1, {1, 2}}, Row{3, {}}, Row{5, {}}, Row{0, {1, 2, 3}}}) {
        EXPECT_EQ(CoreExtensions::DropLast(three, row.count), row.kept) << row.count;
    }
    EXPECT_EQ(CoreExtensions::SubArray(three, 1, 2), (std::vector<int>{2, 3}));
    // Removes by value and takes out both 1s; removing at index 1 would have left {1, 1}.
    EXPECT_EQ(CoreExtensions::Remove(std::vector<int>{1, 2, 1}, 1), (std::vector<int>{2}));
    EXPECT_EQ(CoreExtensions::Filter(three, [](int v) { return v != 2; }), (std::vector<int>{1, 3}));
    EXPECT_EQ(CoreExtensions::IndexOf(three, 3), 2);
    EXPECT_EQ(CoreExtensions::IndexOf(three, 9), -1);
    // A miss returns int's default, 0, which a caller can't tell from a 0 that was found.
    EXPECT_EQ(CoreExtensions::Find(three, [](int v) { return v > 5; }), 0);
    EXPECT_TRUE(CoreExtensions::Has(three, [](int v) { return v == 2; }));
    EXPECT_EQ(CoreExtensions::Sum(three, [](int v) { return v * 2; }), 12);
    // The sum takes the selector's type: 0.5 + 1 + 1.5 = 3 stays a float, while the line above
    // adds 2 + 4 + 6 as ints.
    EXPECT_FLOAT_EQ(CoreExtensions::Sum(three, [](int v) { return v * 0.5f; }), 3.0f);
    EXPECT_EQ(CoreExtensions::Sort(std::vector<int>{3, 1, 2}, [](int v) { return v; }), three);
    EXPECT_EQ(CoreExtensions::SortRevese(three, [](int v) { return v; }), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(CoreExtensions::Convert(three, [](int v) { return std::to_string(v); }),
              (std::vector<std::string>{"1", "2", "3"}));

    std::map<std::string, int> counts;
    // A missing key counts from zero, so the first call gives 2 and the next 2 + 3 = 5. AddOrSet
    // then overwrites the 5 with 1.
    EXPECT_EQ(CoreExtensions::AddOrAdjust(counts, std::string("wood"), 2), 2);
    EXPECT_EQ(CoreExtensions::AddOrAdjust(counts, std::string("wood"), 3), 5);
    EXPECT_EQ(CoreExtensions::AddOrSet(counts, std::string("wood"), 1), 1);
}

TEST(CoreExtensionsRandom, ShuffleAndUniquePicksFollowTheDrawOrder) {
    engine::Random::InitState(3);
    // Comparing the generator's state shows whether a draw was made at all. An extra draw for a
    // short list would shift each later result under the same seed.
    const auto before = engine::Random::GetState();
    std::vector<int> one{42};
    CoreExtensions::Shuffle(one);
    EXPECT_EQ(engine::Random::GetState(), before) << "one element costs no draw";

    std::vector<int> many{0, 1, 2, 3, 4, 5};
    CoreExtensions::Shuffle(many);
    // Sorting a copy checks that the shuffle kept each element once, without tying the test to one
    // particular order.
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // Asking for all six leaves no room for repeats: sorted, the picks must be exactly 0 to 5.
    const std::vector<int> ids = CoreExtensions::GetUniqueRandomObjectIDs(many, 6);
    std::vector<int> idsSorted = ids;
    std::sort(idsSorted.begin(), idsSorted.end());
    EXPECT_EQ(idsSorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(CoreExtensions::GetUniqueRandomObjectIDs(many, 0).empty());
    engine::LogCapture capture;
    // Nine are asked for and six exist, so the result is cut to six and an error is logged.
    EXPECT_EQ(CoreExtensions::GetUniqueRandomObjectIDs(many, 9).size(), 6u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "distinct elements"));

    int visits = 0;
    // The predicate refuses everything, which forces a full pass and the default result of 0.
    EXPECT_EQ(CoreExtensions::FindRandomOrder(many,
                                              [&](int) {
                                                  ++visits;
                                                  return false;
                                              }),
              0);
    EXPECT_EQ(visits, 6) << "each element is tested once";
}

TEST(CoreExtensionsRandom, SetRandomSignIsTheSignAlone) {
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(static_cast<uint32_t>(seed));
        EXPECT_EQ(CoreExtensions::SetRandomSign(0), 1);
        EXPECT_EQ(CoreExtensions::SetRandomSign(-3), 1);
        EXPECT_FLOAT_EQ(CoreExtensions::SetRandomSign(-0.5f), 1.0f);
        // The calls above may have drawn, so the seed is set again; the draw read here is then the
        // one the helper sees after the next reset.
        engine::Random::InitState(static_cast<uint32_t>(seed));
        const float draw = engine::Random::Value();
        engine::Random::InitState(static_cast<uint32_t>(seed));
        // The result is 1 or -1, without the size of the input. For 4 the limit is 0.125, which is
        // 0.5 / 4, while the zero and negative inputs above give 1 with all twenty seeds.
        EXPECT_EQ(CoreExtensions::SetRandomSign(4), draw < 0.125f ? 1 : -1);
        engine::Random::InitState(static_cast<uint32_t>(seed));
        EXPECT_DOUBLE_EQ(CoreExtensions::SetRandomSign(4.0), draw < 0.125f ? 1.0 : -1.0);
    }
}

TEST(CoreExtensionsRandom, PositionsAroundAndInsideBoxes) {
    engine::Random::InitState(11);
    const Vector3 centre(2, 5, -1);
    for (int i = 0; i < 50; ++i) {
        // One radius puts the point on a circle in the x-z plane at the centre's own height. Two
        // radii, as below, allow any distance between them, with a small tolerance for rounding.
        const Vector3 p = CoreExtensions::GetRandomPositionAroundObject(centre, 3);
        EXPECT_FLOAT_EQ(p.y, 5.0f);
        EXPECT_NEAR(std::hypot(p.x - centre.x, p.z - centre.z), 3.0f, 1e-4f);
        const Vector3 q = CoreExtensions::GetRandomPositionAroundObject(centre, 1, 2);
        const float r = std::hypot(q.x - centre.x, q.z - centre.z);
        EXPECT_GE(r, 1.0f - 1e-4f);
        EXPECT_LE(r, 2.0f + 1e-4f);
        const engine::Bounds box(centre, Vector3(2, 4, 6));
        EXPECT_TRUE(box.Contains(CoreExtensions::GetRandomPosition(box)));
    }
    int trues = 0;
    // Each true adds 1, so about 100 of 200 are expected. The bounds are wide, and the seed at the
    // top makes the count the same on every run.
    for (int i = 0; i < 200; ++i) trues += Veltrane::ExtendedRandom::TrueFalse();
    EXPECT_GT(trues, 50);
    EXPECT_LT(trues, 150);
}

TEST(CoreExtensionsVectors, ValueHelpers) {
    // Constant, so the helpers must return changed copies, and each check below starts again from
    // (1, 2, 3).
    const Vector3 v(1, 2, 3);
    EXPECT_EQ(CoreExtensions::SetY(v, 9), Vector3(1, 9, 3));
    EXPECT_EQ(CoreExtensions::AddToZ(v, 1), Vector3(1, 2, 4));
    EXPECT_EQ(CoreExtensions::MultX(v, 3), Vector3(3, 2, 3));
    EXPECT_EQ(CoreExtensions::Mult(v, Vector3(2, 2, 2)), Vector3(2, 4, 6));
    EXPECT_EQ(CoreExtensions::AddFloat(v, 1), Vector3(2, 3, 4));
    EXPECT_EQ(CoreExtensions::ToVector3(2), Vector3(2, 2, 2));
    EXPECT_EQ(CoreExtensions::xz(v), engine::Vector2(1, 3));
    EXPECT_EQ(CoreExtensions::xyz(engine::Vector4(1, 2, 3, 4)), v);
}

TEST_F(UtilitiesTest, TransformHelpers) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject::Create("Child", parent->transform());
    EXPECT_NE(CoreExtensions::TryGetChild(parent->transform(), 0), nullptr);
    EXPECT_EQ(CoreExtensions::TryGetChild(parent->transform(), 1), nullptr);
    EXPECT_EQ(CoreExtensions::TryGetChild(parent->transform(), -1), nullptr);

    engine::Transform* t = parent->transform();
    t->setLocalScale(Vector3(2, -3, 1));
    // The flag sets the sign and does not toggle it: true makes x negative and false makes the
    // negative y positive, with the sizes 2 and 3 kept.
    CoreExtensions::FlipX(t, true);
    CoreExtensions::FlipY(t, false);
    EXPECT_EQ(t->localScale(), Vector3(-2, 3, 1));
    CoreExtensions::SetPositionY(t, 4);
    EXPECT_FLOAT_EQ(t->position().y, 4.0f);
    CoreExtensions::ResetLocal(t);
    EXPECT_EQ(t->localPosition(), Vector3::zero());
    EXPECT_EQ(t->localScale(), Vector3::one());

    auto* rect = CoreExtensions::GetOrSetComponent<engine::RectTransform>(parent);
    // A second call must hand back the component that is already there and not add another.
    EXPECT_EQ(CoreExtensions::GetOrSetComponent<engine::RectTransform>(parent), rect);
}

TEST_F(UtilitiesTest, ScrollSnapsPlaceTheContentAtOnce) {
    engine::GameObject* view = engine::GameObject::Create("View");
    auto* viewRect = view->AddComponent<engine::RectTransform>();
    viewRect->setSizeDelta(engine::Vector2(200, 400));
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    engine::GameObject* content = engine::GameObject::Create("Content", view->transform());
    auto* contentRect = content->AddComponent<engine::RectTransform>();
    scroll->setContent(contentRect);
    // The content moves against the target, with the offsets added first: -(30 + 5) = -35 and -(40
    // + 0) = -40. Both are checked without a step, as nothing is animated.
    CoreExtensions::SnapToTarget(scroll, Vector3(30, 40, 0), 5, 0);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition().x, -35.0f);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition().y, -40.0f);

    engine::GameObject* item = engine::GameObject::Create("Item", view->transform());
    auto* itemRect = item->AddComponent<engine::RectTransform>();
    // Half of the 400-high view is 200, so an item at 250 lies above the top edge and one at 150
    // does not.
    itemRect->setAnchoredPosition(engine::Vector2(0, 250));
    EXPECT_TRUE(CoreExtensions::IsTargetHigherThanViewport(scroll, itemRect));
    itemRect->setAnchoredPosition(engine::Vector2(0, 150));
    EXPECT_FALSE(CoreExtensions::IsTargetHigherThanViewport(scroll, itemRect));
}

TEST(PhysicsHelperTest, LayerNumbersComeFromTheLayerTableOnce) {
    // The numbers are fixed at the class's first use, so this one test
    // covers the found, the missing and the later-defined layers.
    const std::array<const char*, 6> names = {"Player",   "Character",           "Helper",
                                              "Hittable", "Interactable Object", "Resource"};
    // Gives Player 8 through Resource 13, and has to run before the first read of a PhysicsHelper
    // number. Ground is left out on purpose, to get the -1 and the error.
    for (int i = 0; i < 6; ++i) engine::Layers::Define(8 + i, names[static_cast<size_t>(i)]);
    engine::LogCapture capture;
    EXPECT_EQ(Veltrane::PhysicsHelper::LAYER_DEFAULT, 0);
    EXPECT_EQ(Veltrane::PhysicsHelper::LAYER_PLAYER, 8);
    EXPECT_EQ(Veltrane::PhysicsHelper::LAYER_INTERACTABLE_OBJECT, 12);
    EXPECT_EQ(Veltrane::PhysicsHelper::LAYER_RESOURCE, 13);
    EXPECT_EQ(Veltrane::PhysicsHelper::LAYER_GROUND, -1);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "\"Ground\" is missing"));
    // Both changes come after the numbers were fixed: Ground stays -1 though it now exists, and
    // Resource stays 13 though its name is gone.
    engine::Layers::Define(20, "Ground");
    engine::Layers::Define(13, "");
    EXPECT_EQ(Veltrane::PhysicsHelper::LAYER_GROUND, -1) << "looked up once";
    EXPECT_EQ(Veltrane::PhysicsHelper::LAYER_RESOURCE, 13);
    EXPECT_EQ(Veltrane::PhysicsHelper::TAG_PLAYER, "Player");
}

TEST(PhysicsHelperTest, RandomQuaternionDrawsXThenYThenZ) {
    engine::Random::InitState(5);
    // Three separate statements, because C++ does not fix the order in which function arguments
    // are evaluated; draws written inside the Euler call could reach the axes in another order.
    const float x = engine::Random::Range(0.0f, 360.0f);
    const float y = engine::Random::Range(0.0f, 360.0f);
    const float z = engine::Random::Range(0.0f, 360.0f);
    engine::Random::InitState(5);
    EXPECT_EQ(Veltrane::PhysicsHelper::RandomQuaternion(), engine::Quaternion::Euler(x, y, z));
}

}  // namespace
}  // namespace utilities_test
