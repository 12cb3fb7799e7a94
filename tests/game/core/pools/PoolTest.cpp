/*
 * Follows pooled copies through their life: made on the first request, handed out when free, grown
 * when none is free, replaced when destroyed, and returned or cleared. A copy is in use while it
 * is active, so the tests free one by deactivating it and expect the same pointer back. The later
 * tests cover typed pools, which give out components, and pools with several weighted templates,
 * which keep one list of copies per template. Names are predicted from a process-wide counter, so
 * they must be worked out before the copies are made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/pools/Pool.h"
#include "game/core/pools/PoolGeneric.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/pools/PoolSettings.h"
#include "game/core/pools/PooledObjectSettings.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;
using Veltrane::Pool;
using Veltrane::PooledObjectSettings;
using Veltrane::PoolGeneric;
using Veltrane::PoolManager;
using Veltrane::PoolSettings;

// Gives typed pools a component to find, and counts its own wakes so that a test can see whether
// handing a copy out again wakes it a second time.
class Marker : public engine::Component {
public:
    int wakes = 0;

protected:
    void OnWake() override { ++wakes; }
};

// Holds the templates as owners, while the pools get raw pointers from them. Coin and Gem carry a
// Marker; Bare has none, which serves the case of a typed pool whose component is missing.
class PoolTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        coin = std::make_unique<engine::ObjectTemplate>("Coin", [](GameObject& root) { root.AddComponent<Marker>(); });
        gem = std::make_unique<engine::ObjectTemplate>("Gem", [](GameObject& root) { root.AddComponent<Marker>(); });
        bare = std::make_unique<engine::ObjectTemplate>("Bare", [](GameObject&) {});
    }

    // The counter is process-wide: names are checked against its value now.
    static std::string Numbered(const std::string& stem, int offset) {
        // With the counter at 7, an offset of 1 gives "Coin 8", the name the next copy will take.
        // Calling this after the copy has been made would predict a number one too high.
        return stem + std::to_string(PoolManager::SpawnedObjectsAmount() + offset);
    }

    std::unique_ptr<engine::ObjectTemplate> coin;
    std::unique_ptr<engine::ObjectTemplate> gem;
    std::unique_ptr<engine::ObjectTemplate> bare;
};

TEST_F(PoolTest, NothingIsMadeBeforeTheFirstRequestAndCopiesAreNamedUniquelyAcrossPools) {
    // No manager exists in this scene at all: copies are still counted.
    Pool coins(PoolSettings("Coins", coin.get(), 2, true));
    // This constructor takes no name, so the pool goes by the name of its template.
    Pool gems(PoolSettings(gem.get(), 0, true));
    EXPECT_EQ(gems.Name(), "Gem");
    EXPECT_FALSE(coins.inited);
    EXPECT_TRUE(coins.PooledObjects().empty());

    // With the counter at n, the two starting coins take n+1 and n+2, the gem n+3 and the extra
    // coin n+4. All four names are built now because each copy moves the counter. Copies made by
    // growth have an "e" before the number.
    const std::string first = Numbered("Coin ", 1);
    const std::string second = Numbered("Coin ", 2);
    const std::string grownGem = Numbered("Gem e", 3);
    const std::string grownCoin = Numbered("Coin e", 4);

    // The first request makes both starting copies, hands out the first and leaves the second
    // inactive.
    GameObject* a = coins.GetPooledObject();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(coins.inited);
    EXPECT_EQ(a->name(), first);
    EXPECT_EQ(coins.PooledObjects()[1]->name(), second);
    EXPECT_FALSE(coins.PooledObjects()[1]->activeSelf());
    EXPECT_TRUE(a->activeSelf());

    GameObject* g = gems.GetPooledObject();  // size 0: the first copy is a growth copy
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->name(), grownGem);

    // This takes the second starting copy. With both in use, the next request has to grow the pool
    // to three.
    coins.GetPooledObject();
    GameObject* c = coins.GetPooledObject();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), grownCoin);
    EXPECT_EQ(coins.PooledObjects().size(), 3u);
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(PoolTest, ADeactivatedCopyIsHandedOutAgainAndInactiveCopiesOfAnActiveTemplateWokeOnce) {
    Pool coins(PoolSettings("Coins", coin.get(), 1, true));
    GameObject* a = coins.GetPooledObject();
    EXPECT_EQ(a->GetComponent<Marker>()->wakes, 1);
    // Deactivating a copy is all it takes to give it back; no call to the pool is needed.
    a->SetActive(false);
    EXPECT_EQ(coins.GetPooledObject(), a);
    EXPECT_EQ(coins.PooledObjects().size(), 1u);
    // The count stays at 1: being switched off and handed out again does not wake the component
    // anew.
    EXPECT_EQ(a->GetComponent<Marker>()->wakes, 1);
}

TEST_F(PoolTest, APoolThatMayNotGrowAnswersNothingWhileEveryCopyIsInUse) {
    Pool coins(PoolSettings("Coins", coin.get(), 2, false));
    GameObject* a = coins.GetPooledObject();
    GameObject* b = coins.GetPooledObject();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The false in the settings forbids growth, so the caller must be ready for null once both
    // copies are active.
    EXPECT_EQ(coins.GetPooledObject(), nullptr);
    EXPECT_EQ(coins.PooledObjects().size(), 2u);
    b->SetActive(false);
    EXPECT_EQ(coins.GetPooledObject(), b);
}

TEST_F(PoolTest, ADestroyedCopyIsReplacedAtItsIndexAndTheComponentPoolLogsTheOldName) {
    PoolGeneric<Marker> coins(PoolSettings("Coins", coin.get(), 3, true));
    Marker* inUse = coins.GetPooledComponent();
    ASSERT_NE(inUse, nullptr);
    const std::string oldName = coins.PooledObjects()[1]->name();
    // The destroyed copy leaves its entry in the list. The entry tests as false and the size stays
    // 3, so the index can be filled again.
    GameObject::DestroyImmediate(coins.PooledObjects()[1].get());
    ASSERT_FALSE(coins.PooledObjects()[1]);

    // A replacement takes the next number but has no "e", because it fills an existing place and
    // does not grow the pool.
    const std::string replacementName = Numbered("Coin ", 1);
    // Index 0 is in use, so the search moves on to index 1, fills the empty entry and hands out
    // the new copy, although the copy at index 2 is free as well.
    Marker* next = coins.GetPooledComponent();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->gameObject(), coins.PooledObjects()[1].get());
    EXPECT_EQ(next->gameObject()->name(), replacementName);
    EXPECT_EQ(coins.PooledObjects().size(), 3u);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Destroyed pool object located: " + oldName));

    // The plain pool replaces silently.
    Pool plain(PoolSettings("Plain", coin.get(), 1, true));
    // Makes the starting copy without handing it out, so there is something to destroy before the
    // first request.
    plain.Initialize();
    GameObject::DestroyImmediate(plain.PooledObjects()[0].get());
    // The typed pool above has already logged a warning, which would otherwise be counted against
    // this pool.
    log->Clear();
    GameObject* replaced = plain.GetPooledObject();
    EXPECT_EQ(replaced, plain.PooledObjects()[0].get());
    EXPECT_EQ(log->Count(LogLevel::Warning), 0);
}

TEST_F(PoolTest, ACopyWhoseDestroyIsPendingIsNotHandedOutAgain) {
    Pool coins(PoolSettings("Coins", coin.get(), 1, true));
    GameObject* a = coins.GetPooledObject();
    a->SetActive(false);
    GameObject::Destroy(a);  // gone at the end of this frame
    // The old copy still exists and is inactive, so by its active state alone it would look free.
    // Handing it out would give the caller an object that disappears when the frame ends.
    GameObject* b = coins.GetPooledObject();
    EXPECT_NE(b, a);
    // Once the frame has ended and the old copy is gone, the entry at index 0 must still hold the
    // replacement.
    Step();
    EXPECT_TRUE(coins.PooledObjects()[0]);
    EXPECT_EQ(coins.PooledObjects()[0].get(), b);
}

TEST_F(PoolTest, FreeMeansInactiveItselfOrInactiveInTheHierarchyAsAsked) {
    GameObject* shelf = GameObject::Create("Shelf");
    Pool coins(PoolSettings("Coins", coin.get(), 1, false, shelf->transform()));
    GameObject* a = coins.GetPooledObject();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), shelf->transform());
    shelf->SetActive(false);  // a is active itself but not in the hierarchy
    // This form looks at the copy's own active flag, so the copy counts as in use, and the pool
    // may not grow. The hierarchy form below looks at the effective state, which the inactive
    // shelf turns off, and so finds the same copy free.
    EXPECT_EQ(coins.GetPooledObject(), nullptr);
    EXPECT_EQ(coins.GetHierarchyPooledObject(), a);
}

TEST_F(PoolTest, RequestSettingsApplyParentBeforeValuesAndLaterValuesWin) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->setPosition({10, 0, 0});
    Pool coins(PoolSettings("Coins", coin.get(), 1, true));
    // The parent is named late in the chain but applied before the positions. The local position
    // then replaces the earlier world position, so under a holder at x = 10 the copy ends at (10 +
    // 1, 2, 3) = (11, 2, 3). The single scale number is used for all three axes.
    GameObject* a = coins.GetPooledObject(PooledObjectSettings()
                                              .SetPosition({100, 100, 100})
                                              .SetLocalPosition({1, 2, 3})
                                              .SetParrent(holder->transform())
                                              .SetLocalScale(2.0f)
                                              .SetActivate(false));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), holder->transform());
    EXPECT_EQ(a->transform()->position(), Vector3(11, 2, 3));
    EXPECT_EQ(a->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(a->activeSelf());

    // The copy was left inactive, so it is still free for this request. A bare vector is taken as
    // a world position, and the copy is activated by default.
    a = coins.GetPooledObject(Vector3{4, 5, 6});
    EXPECT_EQ(a->transform()->position(), Vector3(4, 5, 6));
    EXPECT_TRUE(a->activeSelf());
}

TEST_F(PoolTest, APoolWithoutTemplateLogsAndStaysEmpty) {
    Pool nothing(PoolSettings("Nothing", nullptr, 3, true));
    const int before = PoolManager::SpawnedObjectsAmount();
    // Asked twice, because the first request also initialises the pool: neither that path nor the
    // later one may make a copy or move the counter.
    EXPECT_EQ(nothing.GetPooledObject(), nullptr);
    EXPECT_EQ(nothing.GetPooledObject(), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "[PoolManager] There's no attached prefab at pool: \"Nothing\""));
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), before);
    EXPECT_FALSE(nothing.IsAllPrefabsAssigned());
}

TEST_F(PoolTest, ClearDestroysTheCopiesButTheNextRequestMakesOneAtATime) {
    PoolGeneric<Marker> coins(PoolSettings("Coins", coin.get(), 3, true));
    coins.GetPooledObject();
    coins.Clear();
    EXPECT_TRUE(coins.PooledObjects().empty());
    EXPECT_TRUE(coins.PooledComponents().empty());
    // Clear empties the lists but leaves the pool marked as initialised. The next request
    // therefore does not make the three starting copies again; it goes through growth and makes
    // one, which is why the expected name has the "e".
    EXPECT_TRUE(coins.inited);
    Step();
    const std::string grown = Numbered("Coin e", 1);
    GameObject* a = coins.GetPooledObject();
    EXPECT_EQ(a->name(), grown);
    EXPECT_EQ(coins.PooledObjects().size(), 1u);
}

TEST_F(PoolTest, ReturnToPoolEverythingDeactivatesAndOptionallyRehomesEveryCopy) {
    GameObject* shelf = GameObject::Create("Shelf");
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    Pool coins(PoolSettings("Coins", coin.get(), 2, true, shelf->transform()));
    GameObject* a = coins.GetPooledObject(PooledObjectSettings().SetParrent(elsewhere->transform()));
    GameObject* b = coins.GetPooledObject(PooledObjectSettings().SetParrent(elsewhere->transform()));
    // Without the argument the copies are deactivated where they are and keep the parent they were
    // given.
    coins.ReturnToPoolEverything();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), elsewhere->transform());
    // With true the copies also go back under the pool's own container. They are already inactive
    // at this point, so the move must not be limited to copies in use.
    coins.ReturnToPoolEverything(true);
    EXPECT_EQ(a->transform()->parent(), shelf->transform());
    EXPECT_EQ(b->transform()->parent(), shelf->transform());
}

TEST_F(PoolTest, DeleteAllNullRefsDropsDestroyedCopiesWithALine) {
    Pool coins(PoolSettings("Coins", coin.get(), 3, true));
    coins.Initialize();
    GameObject* kept = coins.PooledObjects()[2].get();
    // Two neighbouring entries are destroyed. A loop that erases while stepping forward would pass
    // over the second one and leave it in the list.
    GameObject::DestroyImmediate(coins.PooledObjects()[0].get());
    GameObject::DestroyImmediate(coins.PooledObjects()[1].get());
    coins.DeleteAllNullRefsInSpawnedObjects();
    ASSERT_EQ(coins.PooledObjects().size(), 1u);
    EXPECT_EQ(coins.PooledObjects()[0].get(), kept);
    // One warning is written for each dropped entry, not one for the whole call.
    EXPECT_EQ(log->Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log->Contains("Found null ref in pool: Coins"));
}

// A copy asked to go at the end of the frame is as good as gone: requests skip
// it, and the housekeeping drops it at once, with its line.
TEST_F(PoolTest, DeleteAllNullRefsAlsoDropsACopyWhoseDestroyIsPending) {
    Pool coins(PoolSettings("Coins", coin.get(), 2, true));
    coins.Initialize();
    GameObject* kept = coins.PooledObjects()[1].get();
    // The object still exists when the cleanup below runs, so a plain check for a vanished object
    // would keep it in the list.
    GameObject::Destroy(coins.PooledObjects()[0].get());
    coins.DeleteAllNullRefsInSpawnedObjects();
    ASSERT_EQ(coins.PooledObjects().size(), 1u);
    EXPECT_EQ(coins.PooledObjects()[0].get(), kept);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Found null ref in pool: Coins"));
    Step();
    EXPECT_EQ(coins.GetPooledObject(), kept);
}

TEST_F(PoolTest, GetPooledComponentsGivesFreeCopiesFirstThenNewOnesEvenWhenThePoolMayNotGrow) {
    PoolGeneric<Marker> coins(PoolSettings("Coins", coin.get(), 2, false));
    // Three are asked of a pool of two that may not grow. The batch request adds the third anyway,
    // where GetPooledObject would return null.
    std::vector<Marker*> got = coins.GetPooledComponents(3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0]->gameObject(), coins.PooledObjects()[0].get());
    EXPECT_EQ(got[1]->gameObject(), coins.PooledObjects()[1].get());
    for (Marker* m : got) EXPECT_TRUE(m->gameObject()->activeSelf());
    int visited = 0;
    // The extra copy has joined the pool for good, so ForEach visits it along with the two
    // starting ones.
    coins.ForEach([&](Marker&) { ++visited; });
    EXPECT_EQ(visited, 3);
}

// Copies left inactive are still free when the next one is asked for; the
// batch must not hand the same one out again, in any of the request forms.
TEST_F(PoolTest, GetPooledComponentsGivesDistinctCopiesWhetherOrNotItActivatesThem) {
    // The four combinations of activation and position are run on a pool that may not grow. The
    // two that leave copies inactive are repeated on one that may, since an inactive copy is the
    // one at risk of being found free twice.
    const struct {
        bool activate;
        bool withPosition;
        bool mayGrow;
    } cases[] = {{false, false, false}, {false, true, false}, {true, false, false},
                 {true, true, false},   {false, false, true}, {false, true, true}};
    const Vector3 spot(1.0f, 2.0f, 3.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "activate " << c.activate << ", position " << c.withPosition << ", grows "
                                        << c.mayGrow);
        PoolGeneric<Marker> coins(PoolSettings("Coins", coin.get(), 3, c.mayGrow));
        // One more than the pool holds: the fourth is a new copy.
        std::vector<Marker*> got =
            c.withPosition ? coins.GetPooledComponents(4, spot, c.activate) : coins.GetPooledComponents(4, c.activate);
        ASSERT_EQ(got.size(), 4u);
        ASSERT_EQ(coins.PooledObjects().size(), 4u);
        for (size_t i = 0; i < got.size(); ++i) {
            // Result i must be the copy at index i. This fixes the order, existing copies before
            // the new one, and also shows that no copy was given twice.
            EXPECT_EQ(got[i]->gameObject(), coins.PooledObjects()[i].get()) << i;
            EXPECT_EQ(got[i]->gameObject()->activeSelf(), c.activate) << i;
            if (c.withPosition) {
                EXPECT_EQ(got[i]->transform()->position(), spot) << i;
            }
        }
    }
}

TEST_F(PoolTest, AComponentPoolOverATemplateWithoutTheComponentSaysSo) {
    PoolGeneric<Marker> bares(PoolSettings("Bares", bare.get(), 1, true));
    // The copy itself can be made, but it has no Marker to return, so the answer is null and the
    // log names both the component type and the pool.
    EXPECT_EQ(bares.GetPooledComponent(), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error,
                              "There's no attached component of type: Marker on prefab at pool called: Bares"));
}

// ------------------------------------------------------------------ weights

struct WeightCase {
    const char* label;
    std::vector<std::pair<int, bool>> before;  // weight, locked
    // Expected weights, entry by entry in the same order as the list above.
    std::vector<int> after;
};

TEST_F(PoolTest, RecalculateWeightsKeepsLockedWeightsAndSplitsTheRestWithTheRemainderFirst) {
    // The unlocked entries share what the locked ones leave of 100, in whole numbers, and the
    // remainder goes one each to the first unlocked entries. Six unlocked give 100 / 6 = 16 with 4
    // over, hence four 17s and two 16s. Earlier unlocked weights have no effect. Locked weights
    // are never scaled, even if they add up to 60 or 120, and at 120 the unlocked entry gets 0,
    // not a negative share.
    const WeightCase cases[] = {
        {"three unlocked", {{0, false}, {0, false}, {0, false}}, {34, 33, 33}},
        {"locked 50 and two unlocked", {{50, true}, {7, false}, {9, false}}, {50, 25, 25}},
        {"locked 40 and three unlocked", {{1, false}, {40, true}, {2, false}, {3, false}}, {20, 40, 20, 20}},
        {"all locked", {{30, true}, {30, true}}, {30, 30}},
        {"remainder of four",
         {{0, false}, {0, false}, {0, false}, {0, false}, {0, false}, {0, false}},
         {17, 17, 17, 17, 16, 16}},
        {"locked above 100", {{120, true}, {5, false}}, {120, 0}},
    };
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<Pool::MultiPoolPrefab> list;
        for (auto [weight, locked] : c.before) list.push_back({coin.get(), weight, locked});
        PoolSettings settings("Multi", list, 0, true);
        settings.RecalculateWeights();
        // The pool is built from the untouched list, not from the recalculated settings, so its
        // own RecalculateWeights has to reach the same numbers. The two must be kept in step.
        Pool pool(PoolSettings("Multi", list, 0, true));
        pool.RecalculateWeights();
        for (size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(settings.multiPoolPrefabsList[i].weight, c.after[i]) << "entry " << i;
            EXPECT_EQ(pool.MultiPoolPrefabByIndex(static_cast<int>(i)).weight, c.after[i]) << "entry " << i;
        }
    }
}

TEST_F(PoolTest, WeightedPicksFollowTheWeightsAndAZeroWeightIsNeverPicked) {
    // A fixed seed makes the thousand draws the same on each run.
    engine::Random::InitState(42);
    Pool pool(
        PoolSettings("Multi", {{coin.get(), 50, false}, {gem.get(), 50, false}, {bare.get(), 0, false}}, 0, true));
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 1000; ++i) {
        GameObject* copy = pool.GetPooledObject(PooledObjectSettings(false));
        ASSERT_NE(copy, nullptr);
        copy->SetActive(true);  // keep it in use, so each pick grows its own list
    }
    // The lists started empty and each copy was kept in use, so the length of a list is the number
    // of times its template was picked.
    for (int p = 0; p < 3; ++p) counts[p] = static_cast<int>(pool.MultiPooledObjects()[p].size());
    EXPECT_EQ(counts[0] + counts[1], 1000);
    EXPECT_EQ(counts[2], 0);
    // For 1000 even draws the standard deviation is about 15.8, so a margin of 60 is a little
    // under four of them.
    EXPECT_NEAR(counts[0], 500, 60);
    EXPECT_EQ(pool.MultiPooledObjects()[0][0]->name().rfind("Coin e", 0), 0u);
}

TEST_F(PoolTest, WeightsSummingBelowOneLogTheDrawAndUseTheFirstTemplate) {
    // The weights add up to 0, so a draw of 1 lies beyond the sum and matches no entry. The pool
    // logs the draw and falls back to the first template, so the caller still gets a copy.
    Pool pool(PoolSettings("Flat", {{coin.get(), 0, false}, {gem.get(), 0, false}}, 0, true));
    GameObject* copy = pool.GetPooledObject(PooledObjectSettings());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name().rfind("Coin", 0), 0u);
    EXPECT_TRUE(
        log->Contains(LogLevel::Error, "[Pool Manager] Random value(1) is out of weights sum range at pool: \"Flat\""));
}

TEST_F(PoolTest, AMultiPoolNeverInstantiatesAMissingTemplate) {
    // The missing template holds the whole weight, so a weighted pick lands on it. The gem has
    // weight 0 and can be reached only by its index.
    Pool pool(PoolSettings("Holes", {{nullptr, 100, false}, {gem.get(), 0, false}}, 2, true));
    pool.Initialize();
    EXPECT_TRUE(log->Contains(LogLevel::Error, "[PoolManager] There's not attached prefab at pool: \"Holes\""));
    EXPECT_TRUE(pool.MultiPooledObjects()[0].empty());
    // The size of 2 applies to each template separately, and a missing one does not stop the
    // others from being filled.
    EXPECT_EQ(pool.MultiPooledObjects()[1].size(), 2u);
    log->Clear();
    const int before = PoolManager::SpawnedObjectsAmount();
    EXPECT_EQ(pool.GetPooledObject(PooledObjectSettings()), nullptr);
    EXPECT_EQ(pool.GetMultiPooledObjectByIndex(0, PooledObjectSettings()), nullptr);
    // The weighted request and the request by index each log one error, and neither turns to the
    // gem instead.
    EXPECT_EQ(log->Count(LogLevel::Error), 2);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "[PoolManager] There's not attached prefab at pool: \"Holes\""));
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), before);
    EXPECT_FALSE(pool.IsAllPrefabsAssigned());

    // A request by index ignores the weights, so the entry with weight 0 still gives its first
    // free copy.
    GameObject* byIndex = pool.GetMultiPooledObjectByIndex(1, PooledObjectSettings());
    ASSERT_NE(byIndex, nullptr);
    EXPECT_EQ(byIndex, pool.MultiPooledObjects()[1][0].get());
}

}  // namespace
