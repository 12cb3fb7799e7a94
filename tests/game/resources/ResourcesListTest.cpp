/*
 * Pins down the arithmetic of resource lists with tables of small cases, each giving operands and
 * the exact list expected. The operators differ in what they do with duplicates, zeros, negative
 * amounts and overflow, and those differences are what the tables record. Most cases run through
 * CheckPure, which also verifies that the operands stay unchanged; adding a single resource has
 * its own loop because it changes the list in place. The last tests combine the operators as a
 * resource source does and sum lists by kind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <unordered_set>
#include <vector>

#include "game/resources/Resource.h"
#include "game/resources/ResourceDictionary.h"
#include "game/resources/ResourcesList.h"

namespace Veltrane {
// Failure messages show the entries.
void PrintTo(const Resource& resource, std::ostream* out) { *out << resource.ToString(); }
}  // namespace Veltrane

using namespace Veltrane;

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr CurrencyType Wood = CurrencyType::Wood;
constexpr CurrencyType Stone = CurrencyType::Stone;
constexpr CurrencyType Fiber = CurrencyType::Fiber;

// CheckPure recognises a case with two lists by its member named a, so renaming that member would
// send the case down the branch for a single list.
struct TwoListCase {
    const char* name;
    ResourcesList a;
    ResourcesList b;
    ResourcesList expected;
};

struct ListAndResourceCase {
    const char* name;
    ResourcesList list;
    Resource resource;
    ResourcesList expected;
};

struct ScalarCase {
    const char* name;
    ResourcesList list;
    float value;
    ResourcesList expected;
};

// Runs a pure operator over a table and checks that neither operand changed.
template <class Case, class Operation>
void CheckPure(const std::vector<Case>& cases, Operation operation) {
    // The copy taken before the call is what the operands are compared with afterwards. In a case
    // with a single list only the list is compared, not the resource or the number beside it.
    for (const Case& c : cases) {
        const Case before = c;
        EXPECT_EQ(operation(c), c.expected) << c.name;
        if constexpr (requires { c.a; }) {
            EXPECT_EQ(c.a, before.a) << c.name << ": left operand changed";
            EXPECT_EQ(c.b, before.b) << c.name << ": right operand changed";
        } else {
            EXPECT_EQ(c.list, before.list) << c.name << ": operand changed";
        }
    }
}

TEST(ResourceTest, ComparesAndPrintsAsTheModelSays) {
    const Resource wood5(Wood, 5);
    EXPECT_TRUE(wood5 == 5);
    EXPECT_TRUE(wood5 != 4);
    EXPECT_TRUE(wood5 == Wood);
    EXPECT_TRUE(wood5 != Stone);
    EXPECT_TRUE(wood5.Equals(Resource(Wood, 5)));
    EXPECT_FALSE(wood5.Equals(Resource(Stone, 5)));
    EXPECT_FALSE(wood5.Equals(Resource(Wood, 4)));

    EXPECT_EQ(Resource(Stone), Resource(Stone, 1)) << "a bare kind is one unit";
    EXPECT_EQ(Resource::One(Stone), Resource(Stone, 1));
    EXPECT_EQ(Resource::Zero(Stone), Resource(Stone, 0));
    EXPECT_EQ(Resource::Create(Stone, -3), Resource(Stone, -3));
    EXPECT_EQ(wood5 - 7, Resource(Wood, -2));
    // Amounts wrap around in 32 bits: one below the smallest value is the largest.
    EXPECT_EQ(Resource(Wood, kMin) - 1, Resource(Wood, kMax)) << "wraps";
    EXPECT_EQ(wood5.ToString(), "Resource Wood: 5");
    EXPECT_EQ(Resource(CurrencyType::CookedFish, -1).ToString(), "Resource CookedFish: -1");

    // Equal resources must also hash alike for the two entries of 5 wood to become one. The same
    // amount of another kind, or another amount of the same kind, stays separate, which leaves
    // three.
    const std::unordered_set<Resource> set{Resource(Wood, 5), Resource(Wood, 5), Resource(Wood, 6), Resource(Stone, 5)};
    EXPECT_EQ(set.size(), 3u);
}

TEST(ResourcesListTest, ConstructionCopiesKindsAndOrder) {
    EXPECT_TRUE(ResourcesList().empty());
    // A number in parentheses reserves room, unlike a kind or a resource, which becomes an entry.
    const ResourcesList withRoom(8);
    EXPECT_TRUE(withRoom.empty()) << "a capacity, not entries";
    EXPECT_GE(withRoom.capacity(), 8u);

    const std::vector<Resource> source{{Stone, 2}, {Wood, 1}, {Stone, 3}};
    EXPECT_EQ(ResourcesList(source), (ResourcesList{{Stone, 2}, {Wood, 1}, {Stone, 3}}));

    // A bare kind converts implicitly to a list with one unit of it, so a kind can be passed
    // wherever a list is expected.
    const ResourcesList fromKind = Fiber;
    EXPECT_EQ(fromKind, ResourcesList{Resource(Fiber, 1)});
    const ResourcesList fromResource = Resource(Wood, 4);
    EXPECT_EQ(fromResource, ResourcesList{Resource(Wood, 4)});
}

// Unlike the other operators here, + with a single resource changes its left operand and returns a
// reference to it, just as += does. Code that needs the old list must copy it first.
TEST(ResourcesListTest, AddingAResourceMergesIntoTheFirstOfItsKindInPlace) {
    const std::vector<ListAndResourceCase> cases = {
        {"first of two", {{Wood, 5}, {Wood, 2}}, {Wood, 3}, {{Wood, 8}, {Wood, 2}}},
        {"new kind appended", {{Wood, 5}}, {Stone, 1}, {{Wood, 5}, {Stone, 1}}},
        {"into an empty list", {}, {Stone, 0}, {{Stone, 0}}},
        {"negative amount", {{Stone, 1}, {Wood, 5}}, {Wood, -7}, {{Stone, 1}, {Wood, -2}}},
        {"wraps", {{Wood, kMax}}, {Wood, 1}, {{Wood, kMin}}},
    };
    for (const ListAndResourceCase& c : cases) {
        ResourcesList list = c.list;
        ResourcesList& result = list + c.resource;
        EXPECT_EQ(&result, &list) << c.name << ": the same list object";
        EXPECT_EQ(list, c.expected) << c.name;

        ResourcesList viaCompound = c.list;
        EXPECT_EQ(&(viaCompound += c.resource), &viaCompound);
        EXPECT_EQ(viaCompound, c.expected) << c.name;
    }
}

// The right-hand entries are merged one after the other into the growing copy. In the duplicate
// case 1 + 2 + 3 = 6 goes to the first wood entry and the second keeps its 1; an entry appended
// for a new kind takes in later ones of that kind, so 2 and 3 stone become 5.
TEST(ResourcesListTest, AddingAListMergesEachEntryIntoACopy) {
    CheckPure<TwoListCase>(
        {
            {"merge and append", {{Wood, 5}}, {{Stone, 1}, {Wood, 1}}, {{Wood, 6}, {Stone, 1}}},
            {"duplicates in b all go to the first",
             {{Wood, 1}, {Wood, 1}},
             {{Wood, 2}, {Wood, 3}},
             {{Wood, 6}, {Wood, 1}}},
            {"duplicates of a new kind merge once appended", {}, {{Stone, 2}, {Stone, 3}}, {{Stone, 5}}},
            {"empty right", {{Wood, 1}}, {}, {{Wood, 1}}},
            {"wraps", {{Wood, kMax}, {Stone, kMin}}, {{Wood, 2}, {Stone, -1}}, {{Wood, kMin + 1}, {Stone, kMax}}},
        },
        [](const TwoListCase& c) { return c.a + c.b; });
}

// An entry whose kind occurs on the right is kept only if its difference is above zero, while an
// unmatched entry is copied even at zero or below. Each left entry is reduced by the first right
// entry of its kind alone: 10 wood less {3, 6} gives 7, not 1. Merge duplicates on the right first
// if all of them should count.
TEST(ResourcesListTest, SubtractingAListKeepsPositiveDifferencesAndCopiesUnmatchedEntries) {
    CheckPure<TwoListCase>(
        {
            {"drops at 0, copies unmatched 0",
             {{Wood, 5}, {Stone, 2}, {Fiber, 0}},
             {{Stone, 2}, {Wood, 1}},
             {{Wood, 4}, {Fiber, 0}}},
            {"drops below 0", {{Wood, 1}}, {{Wood, 3}}, {}},
            {"unmatched negative is copied", {{Wood, -4}}, {{Stone, 1}}, {{Wood, -4}}},
            {"only the first of b's kind counts", {{Wood, 10}}, {{Wood, 3}, {Wood, 6}}, {{Wood, 7}}},
            {"every entry of a is reduced by it", {{Wood, 4}, {Wood, 2}}, {{Wood, 3}}, {{Wood, 1}}},
            {"extra kinds of b do nothing", {{Wood, 2}}, {{Stone, 9}, {Fiber, 9}}, {{Wood, 2}}},
            {"a negative subtrahend adds", {{Wood, 2}}, {{Wood, -3}}, {{Wood, 5}}},
            {"wraps rather than overflows",
             {{Wood, kMax}, {Stone, kMin}},
             {{Wood, -1}, {Stone, 1}},
             {{Stone, kMax}}},  // kMax - -1 wraps to kMin and drops; kMin - 1 wraps to kMax
        },
        [](const TwoListCase& c) { return c.a - c.b; });
}

// Differs from subtracting a list: a negative result is kept, and only an entry of the given kind
// that lands exactly on zero is dropped. With 3 wood taken from entries of 5 and 3, the first
// becomes 2 and the second disappears.
TEST(ResourcesListTest, SubtractingAResourceReducesEveryEntryOfItsKindAndDropsExactZeros) {
    CheckPure<ListAndResourceCase>(
        {
            {"goes negative", {{Wood, 1}}, {Wood, 3}, {{Wood, -2}}},
            {"exact zero drops", {{Wood, 3}}, {Wood, 3}, {}},
            {"duplicates all reduced", {{Wood, 5}, {Stone, 1}, {Wood, 3}}, {Wood, 3}, {{Wood, 2}, {Stone, 1}}},
            {"other zero entries stay", {{Fiber, 0}, {Wood, 4}}, {Wood, 1}, {{Fiber, 0}, {Wood, 3}}},
            {"kind absent", {{Stone, 2}}, {Wood, 1}, {{Stone, 2}}},
            {"wraps", {{Wood, kMin}}, {Wood, 1}, {{Wood, kMax}}},
        },
        [](const ListAndResourceCase& c) { return c.list - c.resource; });
}

// Each amount is divided as a float, cut towards zero and kept only if it is still positive, so 7
// / 3 gives 2 and 2 / 3 disappears. Dividing by zero gives infinities or not-a-number, which do
// not count as large shares and are dropped, whereas a finite result beyond the range is held at
// the largest integer. Amounts above 2 to the power 24 lose precision: 16777217 comes back as
// 16777216.
TEST(ResourcesListTest, DividingTruncatesAndKeepsOnlyPositiveShares) {
    const float inf = std::numeric_limits<float>::infinity();
    CheckPure<ScalarCase>(
        {
            {"truncates and drops zeros", {{Wood, 7}, {Stone, 2}}, 3.0f, {{Wood, 2}}},
            {"by zero is empty", {{Wood, 7}, {Stone, 0}, {Fiber, -3}}, 0.0f, {}},
            {"by infinity is empty", {{Wood, 7}}, inf, {}},
            {"negative results drop", {{Wood, -9}, {Stone, 9}}, 2.0f, {{Stone, 4}}},
            {"by a negative value", {{Wood, -9}}, -2.0f, {{Wood, 4}}},
            {"by a fraction grows", {{Wood, 3}}, 0.5f, {{Wood, 6}}},
            {"duplicates each divided", {{Wood, 4}, {Wood, 9}}, 4.0f, {{Wood, 1}, {Wood, 2}}},
            {"in 32-bit float", {{Wood, 16777217}}, 1.0f, {{Wood, 16777216}}},
            {"saturates beyond the range", {{Wood, kMax}}, 0.25f, {{Wood, kMax}}},
        },
        [](const ScalarCase& c) { return c.list / c.value; });
}

// Rounds towards zero like division, so 1.5 becomes 1 and -1.5 becomes -1, but drops nothing, and
// a zero or negative product keeps its entry. Infinite products of either sign and not-a-number
// become the smallest integer, while finite overflow stops at the nearer end of the range.
TEST(ResourcesListTest, MultiplyingTruncatesAndKeepsEveryEntry) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    CheckPure<ScalarCase>(
        {
            {"zero stays", {{Wood, 2}, {Stone, 0}}, 3.0f, {{Wood, 6}, {Stone, 0}}},
            {"truncates", {{Wood, 3}}, 0.5f, {{Wood, 1}}},
            {"toward zero", {{Wood, -3}}, 0.5f, {{Wood, -1}}},
            {"by zero keeps zeros", {{Wood, 3}, {Stone, -2}}, 0.0f, {{Wood, 0}, {Stone, 0}}},
            {"infinities give the smallest integer", {{Wood, 3}, {Stone, -3}}, inf, {{Wood, kMin}, {Stone, kMin}}},
            {"not-a-number gives the smallest integer", {{Wood, 0}}, nan, {{Wood, kMin}}},
            {"finite overflow saturates", {{Wood, kMax}, {Stone, kMin}}, 2.0f, {{Wood, kMax}, {Stone, kMin}}},
        },
        [](const ScalarCase& c) { return c.list * c.value; });
}

// Only kinds are compared, so amounts on the right have no effect. The operator is one-sided:
// kinds found only on the right do not appear in the result, although ^ might suggest a symmetric
// difference.
TEST(ResourcesListTest, ExclusionKeepsTheEntriesWhoseKindTheOtherListLacks) {
    CheckPure<TwoListCase>(
        {
            {"a zero entry still names its kind", {{Wood, 1}, {Stone, 1}}, {{Stone, 0}}, {{Wood, 1}}},
            {"duplicates all go", {{Wood, 1}, {Stone, 2}, {Wood, 3}}, {{Wood, 9}}, {{Stone, 2}}},
            {"nothing shared", {{Wood, 1}, {Wood, 2}}, {{Fiber, 1}}, {{Wood, 1}, {Wood, 2}}},
            {"empty right keeps all", {{Wood, 0}}, {}, {{Wood, 0}}},
            {"empty left", {}, {{Wood, 1}}, {}},
        },
        [](const TwoListCase& c) { return c.a ^ c.b; });
}

// Adds up each side as a wrapping 32-bit integer, whatever the kinds, and then divides as floats:
// 5 over 10 + 10 is 0.25. In the last case the largest integer plus 1 wraps to the smallest, hence
// the negative ratio.
TEST(ResourcesListTest, FillRatioDividesTheSumsInFloat) {
    struct Case {
        const char* name;
        ResourcesList a;
        ResourcesList b;
        float expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"quarter", {{Wood, 5}}, {{Wood, 10}, {Stone, 10}}, 0.25f},
        {"kinds are ignored", {{Fiber, 3}}, {{Wood, 4}}, 0.75f},
        {"over one", {{Wood, 6}, {Wood, 6}}, {{Wood, 4}}, 3.0f},
        {"empty left", {}, {{Wood, 4}}, 0.0f},
        {"zero sum right", {{Wood, 2}}, {{Wood, 3}, {Stone, -3}}, inf},
        {"negative over zero", {{Wood, -2}}, {}, -inf},
        {"the sums wrap", {{Wood, kMax}, {Stone, 1}}, {{Wood, 1}}, -2147483648.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(c.a % c.b, c.expected) << c.name;
    // Two empty lists give 0 / 0. Not-a-number is unequal even to itself, so this case cannot
    // stand in the table.
    EXPECT_TRUE(std::isnan(ResourcesList() % ResourcesList()));
}

TEST(ResourcesListTest, HasSetEveryAmountAndText) {
    ResourcesList list{{Stone, 0}, {Wood, 3}, {Stone, 4}};
    EXPECT_TRUE(list.Has(Stone)) << "an entry with amount 0 counts";
    EXPECT_TRUE(list.Has(Wood));
    EXPECT_FALSE(list.Has(Fiber));
    EXPECT_FALSE(ResourcesList().Has(Wood));

    EXPECT_EQ(list.ToString(), "Resources List. Count:3\nResource Stone: 0\nResource Wood: 3\nResource Stone: 4\n");
    EXPECT_EQ(ResourcesList().ToString(), "Resources List. Count:0\n");

    // Sets entries that were at zero as well, and keeps duplicates as separate entries.
    list.SetEveryResourceAmountTo(1);
    EXPECT_EQ(list, (ResourcesList{{Stone, 1}, {Wood, 1}, {Stone, 1}}));
}

TEST(ResourcesListTest, TheSourceSplitHandsOutEveryUnitExactlyOnce) {
    // How a resource source spreads its drop over n stages.
    const ResourcesList drop{{Wood, 7}, {Stone, 2}, {Fiber, 3}};
    const int stages = 3;
    // Gives 2 wood and 1 fiber per stage; 2 stone over 3 stages is less than one unit and drops
    // out.
    const ResourcesList share = drop / stages;
    // Three shares make 6 wood and 3 fiber, so 1 wood is left and fiber drops out at zero. Stone
    // is missing from the share and is therefore copied whole, as 2.
    ResourcesList remainder = drop - share * stages;
    ResourcesList singles = remainder;
    singles.SetEveryResourceAmountTo(1);
    // Taking one unit of each remaining kind uses up the wood and leaves 1 stone.
    remainder = remainder - singles;

    EXPECT_EQ(share, (ResourcesList{{Wood, 2}, {Fiber, 1}}));
    EXPECT_EQ(singles, (ResourcesList{{Wood, 1}, {Stone, 1}}));
    EXPECT_EQ(remainder, ResourcesList{Resource(Stone, 1)});
    ResourcesList handedOut;
    for (int i = 0; i < stages; ++i) handedOut = handedOut + share;
    handedOut = handedOut + singles + remainder;
    // Compared as totals per kind, because the order of entries in the rebuilt list is not the
    // point. Wood is 3 x 2 + 1 = 7, stone 1 + 1 = 2 and fiber 3 x 1 = 3.
    EXPECT_EQ(ResourceDictionary(handedOut), ResourceDictionary(drop));
}

TEST(ResourceDictionaryTest, SumsEachKind) {
    // Duplicates collapse into one total per kind, so five entries give three keys, and a sum past
    // the largest integer wraps as it does in the lists.
    const ResourceDictionary totals(std::vector<Resource>{{Wood, 2}, {Stone, 1}, {Wood, 3}, {Fiber, kMax}, {Fiber, 1}});
    EXPECT_EQ(totals.size(), 3u);
    EXPECT_EQ(totals.at(Wood), 5);
    EXPECT_EQ(totals.at(Stone), 1);
    EXPECT_EQ(totals.at(Fiber), kMin) << "wraps";
    EXPECT_TRUE(ResourceDictionary().empty());
}

}  // namespace
