/*
 * Follows resources through storages: from a carrier into the taking zone, through the flight to
 * the displayed amounts, out again at the giving zone, and into the save record. What a storage
 * holds counts from the moment a transfer starts, while the displayed list waits for the landing,
 * and the tests step frames to look at both sides of that gap. The building tests add a fixed
 * clock and restarts to check how much a storage gains while the player is away, and which kinds
 * it gains.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/platform/Clock.h"
#include "engine/ui/Text.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/save/SaveController.h"
#include "game/storages/ResourceStorageBuildingBehavior.h"
#include "tests/game/storages/StoragesFixture.h"

using namespace Veltrane;

namespace {

class StoragesTest : public StoragesFixture {};

// The giver offers 30 to a storage of 10, so 20 must stay with it. Resources in flight already
// take up room; if only landed ones counted, more would be sent while the first were still on
// their way.
TEST_F(StoragesTest, ASimpleStorageTakesUpToItsCapacityCountingWhatIsInFlightAndGivesItBack) {
    auto* storage = MakeStorage<SimpleResourceStorageBehavior>();
    storage->Init("store_Storage", {CurrencyType::Wood, CurrencyType::Stone}, 10);
    int changes = 0;
    // Counts notifications. The lambda holds a reference to the local counter, which lives as long
    // as the test body that steps the frames.
    storage->OnResourcesChanged.Add([&] { ++changes; });
    auto* giver = Giver(CurrencyType::Wood, 30);
    giver->transform()->setPosition(kTakingAt);

    // Two frames are enough to start a transfer but not to land it, so the held and displayed
    // lists differ here.
    Frame(2);
    ASSERT_FALSE(storage->Storage().empty());
    EXPECT_TRUE(storage->DisplayedStorage().empty()) << "the first batch is still flying";
    EXPECT_GE(changes, 1) << "told at once, before the landing";

    Frame(40);
    EXPECT_EQ(storage->GetResourceCount(CurrencyType::Wood), 10);
    EXPECT_EQ(giver->stock[CurrencyType::Wood], 20) << "never more than the capacity";
    EXPECT_TRUE(storage->IsFull());
    EXPECT_TRUE(storage->RequiredResources().empty());
    EXPECT_EQ(storage->RequiredMaxAmount(CurrencyType::Wood), 0);
    EXPECT_EQ(Shown(storage->DisplayedStorage()), "10Wood ");
    EXPECT_EQ(CanvasOf(*storage).Describe(), "10 Wood") << "several kinds: the amounts alone";
    EXPECT_TRUE(CanvasOf(*storage).fullText->gameObject()->activeSelf());

    // The giver is moved off first; otherwise it would refill the room that the taker makes.
    giver->transform()->setPosition(kAway);
    auto* taker = Taker(CurrencyType::Wood, 4);
    taker->transform()->setPosition(kGivingAt);
    Frame(20);
    EXPECT_EQ(taker->wanted[CurrencyType::Wood], 0);
    EXPECT_EQ(storage->GetResourceCount(CurrencyType::Wood), 6);
    // 10 - 4 leaves 6 held and 4 places free. The room is shared between the kinds, so 4 is also
    // the most stone it would accept, although no stone was ever stored.
    EXPECT_EQ(storage->SpaceLeft(), 4);
    EXPECT_EQ(storage->RequiredResources(), (std::vector<CurrencyType>{CurrencyType::Wood, CurrencyType::Stone}));
    EXPECT_EQ(storage->RequiredMaxAmount(CurrencyType::Stone), 4);
    EXPECT_FALSE(CanvasOf(*storage).fullText->gameObject()->activeSelf());
}

// With a single accepted kind the canvas shows amount and capacity, "3/5 Stone". SetCapacity has
// to redraw it by itself: no resource moves between "5/5" and "5/8", and the storage needs stone
// again as soon as 5 is less than 8.
TEST_F(StoragesTest, ASingleKindStorageShowsItsAmountAgainstItsCapacityAndFollowsANewCapacity) {
    auto* storage = MakeStorage<SimpleResourceStorageBehavior>();
    storage->Init("store_Storage", {CurrencyType::Stone}, 5);
    storage->AddResources({{CurrencyType::Stone, 3}});
    EXPECT_EQ(CanvasOf(*storage).Describe(), "3/5 Stone");
    storage->AddResources({{CurrencyType::Stone, 2}});
    EXPECT_TRUE(storage->IsFull());
    storage->SetCapacity(8);
    EXPECT_EQ(CanvasOf(*storage).Describe(), "5/8 Stone");
    EXPECT_FALSE(storage->IsFull());
    EXPECT_EQ(storage->RequiredResources(), std::vector<CurrencyType>{CurrencyType::Stone});
}

// Here each kind has its own limit, 4 wood and 2 stone. Full wood drops wood from the required
// kinds but leaves stone open, and the storage is full only when both limits are reached.
TEST_F(StoragesTest, AComplexStorageHasRoomPerKindAndShowsOnlyWhatHasLanded) {
    auto* storage = MakeStorage<ComplexResourceStorageBehavior>();
    storage->Init("mill_IngridientsStorage", {{CurrencyType::Wood, 4}, {CurrencyType::Stone, 2}});
    EXPECT_EQ(storage->RequiredResources(), (std::vector<CurrencyType>{CurrencyType::Wood, CurrencyType::Stone}));
    auto* giver = Giver(CurrencyType::Wood, 10);
    giver->transform()->setPosition(kTakingAt);
    // One frame starts the flight: the count is already above 0 while the canvas still reads 0 of
    // 4.
    Frame(1);
    ASSERT_GT(storage->GetResourceCount(CurrencyType::Wood), 0);
    EXPECT_EQ(CanvasOf(*storage).Describe(), "0/4 Wood, 0/2 Stone") << "nothing has landed yet";

    Frame(30);
    EXPECT_EQ(storage->GetResourceCount(CurrencyType::Wood), 4);
    EXPECT_EQ(storage->RequiredResources(), std::vector<CurrencyType>{CurrencyType::Stone});
    EXPECT_EQ(storage->RequiredMaxAmount(CurrencyType::Wood), 0);
    EXPECT_EQ(storage->RequiredMaxAmount(CurrencyType::Stone), 2);
    EXPECT_EQ(storage->RequiredMaxAmount(CurrencyType::Fiber), 0) << "not accepted";
    EXPECT_FALSE(storage->IsFull()) << "no stone yet";
    EXPECT_EQ(CanvasOf(*storage).Describe(), "4/4 Wood, 0/2 Stone");

    // Added directly, not through the zone, which fills the last open kind at once.
    storage->AddResources({{CurrencyType::Stone, 2}});
    EXPECT_TRUE(storage->IsFull());
    // Every entry asked for must be covered: 2 of 4 wood and 1 of 2 stone pass, a kind the storage
    // doesn't hold fails, and an empty list asks for nothing and so passes.
    EXPECT_TRUE(storage->HasResources(ResourcesList{{CurrencyType::Wood, 2}, {CurrencyType::Stone, 1}}));
    EXPECT_FALSE(storage->HasResources(ResourcesList{{CurrencyType::Fiber, 1}}));
    EXPECT_TRUE(storage->HasResources(ResourcesList{}));
}

TEST_F(StoragesTest, ClearingAStorageRefundsThePlayerAndLeavesTheAcceptedKindsWhole) {
    auto* storage = MakeStorage<SimpleResourceStorageBehavior>();
    // A separate copy of the kinds, to compare with after Clear. If clearing the contents also
    // emptied the accepted kinds, the storage could never ask for anything again.
    const std::vector<CurrencyType> kinds{CurrencyType::Wood, CurrencyType::Stone};
    storage->Init("store_Storage", kinds, 10);
    storage->AddResources({{CurrencyType::Wood, 3}, {CurrencyType::Stone, 2}});
    const std::string shownBefore = CanvasOf(*storage).Describe();
    int changes = 0;
    // Added after the first resources went in, so the counter sees only what Clear itself raises.
    storage->OnResourcesChanged.Add([&] { ++changes; });
    // Different starting balances show that the refund is added on top and does not replace them:
    // 1 + 3 = 4 wood and 0 + 2 = 2 stone.
    CurrenciesController::Set(CurrencyType::Wood, 1);
    CurrenciesController::Set(CurrencyType::Stone, 0);

    // Clear is silent: no notification, no redraw, and the required kinds are empty although there
    // is room. They come back with the next change, here the single wood added below.
    storage->Clear();
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 4);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Stone), 2);
    EXPECT_TRUE(storage->IsEmpty());
    EXPECT_TRUE(storage->DisplayedStorage().empty());
    EXPECT_TRUE(storage->RequiredResources().empty());
    EXPECT_EQ(CanvasOf(*storage).Describe(), shownBefore) << "the canvas waits for the next change";
    EXPECT_EQ(changes, 0);

    EXPECT_EQ(storage->StoredResourceTypes(), kinds) << "clearing the storage's list keeps the accepted kinds";
    storage->AddResources({{CurrencyType::Wood, 1}});
    EXPECT_EQ(storage->RequiredResources(), kinds);
}

// The record is found by the name given to Init, so the second storage must use the same one to
// get the 6 wood back. Loaded resources are displayed at once, as nothing is in flight after a
// restart.
TEST_F(StoragesTest, AStoragesContentIsItsRecordAndOutlivesARestart) {
    auto* storage = MakeStorage<SimpleResourceStorageBehavior>();
    storage->Init("store_Storage", {CurrencyType::Wood}, 10);
    storage->AddResources({{CurrencyType::Wood, 6}});
    SaveController::Save(true);
    EXPECT_EQ(StoredJson("store_Storage"), R"({"saveCost":[{"currency":1,"amount":6}]})");

    Restart();
    auto* again = MakeStorage<SimpleResourceStorageBehavior>();
    again->Init("store_Storage", {CurrencyType::Wood}, 10);
    EXPECT_EQ(Shown(again->Storage()), "6Wood ");
    EXPECT_EQ(Shown(again->DisplayedStorage()), "6Wood ");
    EXPECT_EQ(again->SpaceLeft(), 4);
}

// The amount is the free room times away / minAway, with the share held between 0 and 1. 15 of 30
// minutes over 7 places is 3.5 and gives 4; over 5 places it is 2.5 and gives 2, as halves go to
// the even number. 60 of 30 counts as 1, a negative absence as 0, and a minimum of 0 minutes gives
// nothing. 3 of 30 over 4 places is 0.4, which rounds to 0.
TEST_F(StoragesTest, TheFillOnReturnIsTheAbsencesShareOfTheFreeRoomHalvesToEven) {
    struct Case {
        float awayMinutes;
        float minAway;
        int spaceLeft;
        int added;
    };
    const Case cases[] = {
        {15.0f, 30.0f, 7, 4},  {15.0f, 30.0f, 5, 2}, {0.0f, 30.0f, 7, 0},    {60.0f, 30.0f, 7, 7},
        {-60.0f, 30.0f, 7, 0}, {10.0f, 0.0f, 7, 0},  {45.0f, 30.0f, 20, 20}, {3.0f, 30.0f, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResourceStorageBuildingBehavior::FillOnReturnAmount(c.awayMinutes, c.minAway, c.spaceLeft), c.added)
            << c.awayMinutes << " of " << c.minAway << " minutes, " << c.spaceLeft << " free";
}

class StorageBuildingTest : public StoragesFixture {
protected:
    // Returns the building before it is opened. The test then chooses SpawnUnlocked, as for a
    // building already standing at load, or FullyUnlock, as for one opened in play; only the first
    // can lead to a fill. The ID stays the same from call to call, so a building made after a
    // restart finds the earlier record.
    ResourceStorageBuildingBehavior* MakeBuilding() {
        storage = MakeStorage<SimpleResourceStorageBehavior>("Storage Building");
        auto* building = storage->gameObject()->AddComponent<ResourceStorageBuildingBehavior>();
        building->SetID("warehouse");
        building->storedResources = {CurrencyType::Wood, CurrencyType::Stone};
        building->capacity = 20;
        building->storage = storage;
        building->fillUpOnGameStartap = true;
        engine::GameObject* indicator = engine::GameObject::Create("Empty", storage->transform());
        building->emptyStorageIndicator = indicator;
        building->emptyStorageIndicatorText = indicator->AddComponent<engine::Text>();
        return building;
    }
    // The player left `minutesAgo` minutes before now (negative: in the future).
    void ExitedMinutesAgo(int minutesAgo) {
        // The restart runs with the clock set back, so the exit is recorded at that moment; then
        // the clock moves on to kNow for the new run. A negative value puts the exit after kNow.
        engine::Clock::SetFixedUtc(kNow - std::chrono::minutes(minutesAgo));
        Restart();
        engine::Clock::SetFixedUtc(kNow);
    }

    // A fixed moment, so that the time away does not depend on the machine's clock.
    static constexpr engine::Clock::TimePoint kNow{std::chrono::hours(24 * 365 * 50)};
    // Points to the storage of the latest MakeBuilding call; each call replaces it.
    SimpleResourceStorageBehavior* storage = nullptr;
};

TEST_F(StorageBuildingTest, TheBuildingKeepsTheKindsThatEverArrivedAndShowsWhenItIsEmpty) {
    auto* building = MakeBuilding();
    building->SpawnUnlocked();
    EXPECT_TRUE(building->emptyStorageIndicator->activeSelf());
    EXPECT_EQ(building->emptyStorageIndicatorText->text(), "0/20");
    auto* giver = Giver(CurrencyType::Stone, 2);
    // A second kind on the same giver, so that two kinds arrive and both must be remembered.
    giver->stock[CurrencyType::Wood] = 1;
    giver->transform()->setPosition(kTakingAt);
    Frame(20);
    EXPECT_FALSE(building->emptyStorageIndicator->activeSelf());
    ASSERT_EQ(building->KnownResources().size(), 2u);
    SaveController::Save(true);
    EXPECT_NE(StoredJson("warehouse").find("saveCost"), std::string::npos);
}

TEST_F(StorageBuildingTest, AStorageStandingAtLoadFillsForTheTimeThePlayerWasAway) {
    {
        auto* building = MakeBuilding();
        building->SpawnUnlocked();
        // Put in directly, so wood is in the storage without counting as arrived. That makes the
        // later fill tell whether it draws on the contents or on the arrived kinds.
        building->Storage()->AddResources({{CurrencyType::Wood, 2}});
        // Only what comes through the zone counts as a kind that arrived.
        auto* giver = Giver(CurrencyType::Stone, 1);
        giver->transform()->setPosition(kTakingAt);
        Frame(10);
        ASSERT_EQ(building->KnownResources(), std::vector<CurrencyType>{CurrencyType::Stone});
    }
    ExitedMinutesAgo(15);  // half of 30 minutes: half of the 17 free places, 8.5 to 8
    auto* building = MakeBuilding();
    building->SpawnUnlocked();
    EXPECT_EQ(building->Storage()->Storage().Sum(), 3 + 8);
    EXPECT_EQ(building->Storage()->GetResourceCount(CurrencyType::Stone), 1 + 8) << "drawn from the kinds that arrived";

    // The storage now holds 11, with 9 places free. 60 of 30 minutes is capped at the whole room,
    // so it ends at exactly 20.
    ExitedMinutesAgo(60);
    building = MakeBuilding();
    building->SpawnUnlocked();
    EXPECT_TRUE(building->IsFull()) << "an hour is twice the full absence";

    // Makes 5 places free, so that an unwanted fill would show; a full storage would pass this
    // check in any case.
    building->Storage()->RemoveResource({{CurrencyType::Stone, 5}});
    ExitedMinutesAgo(-60);
    building = MakeBuilding();
    building->SpawnUnlocked();
    EXPECT_EQ(building->Storage()->SpaceLeft(), 5) << "an exit in the future counts as no absence";
}

TEST_F(StorageBuildingTest, NoFillForAStorageThatNeverReceivedAnythingOrThatOpensInPlay) {
    {
        auto* building = MakeBuilding();
        building->SpawnUnlocked();
        // Resources are present, but none came through the zone, so there is no kind to draw a
        // fill from even after an hour: 20 - 2 leaves 18.
        building->Storage()->AddResources({{CurrencyType::Wood, 2}});
    }
    ExitedMinutesAgo(60);
    auto* building = MakeBuilding();
    building->SpawnUnlocked();
    EXPECT_EQ(building->Storage()->SpaceLeft(), 18) << "no kind ever came through its zone";

    // Now one wood does arrive through the zone, so a fill would be possible. What prevents it in
    // the next run is only the way the building opens: 18 - 1 = 17 places stay free.
    auto* giver = Giver(CurrencyType::Wood, 1);
    giver->transform()->setPosition(kTakingAt);
    Frame(10);
    ExitedMinutesAgo(60);
    building = MakeBuilding();
    building->FullyUnlock();
    EXPECT_EQ(building->Storage()->SpaceLeft(), 17) << "opened in play: nothing added";
}

}  // namespace
