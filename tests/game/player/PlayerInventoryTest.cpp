/*
 * Checks how the inventory turns currency amounts into one carried total and holds it under a
 * limit. A test fills the currency database, starts the currencies controller and then initialises
 * the inventory, which reads its amounts from that controller and its limit from a function or
 * from the registered capacity upgrade. Changes go in through the inventory, the controller or an
 * upgrade event, and come out as a new count, a CapacityChanged call or a log line. The inventory
 * has to be unloaded before the currencies fixture is taken down.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/core/save/SaveController.h"
#include "game/player/PlayerInventory.h"
#include "game/upgrades/CapacityUpgrade.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "game/upgrades/GlobalUpgradesDatabase.h"
#include "game/upgrades/GlobalUpgradesEventsHandler.h"
#include "game/upgrades/MovementSpeedUpgrade.h"
#include "tests/game/core/currencies/CurrenciesFixture.h"

using namespace Veltrane;

namespace {

// Wood and Stone are carried, Coins are money; the limit is whatever the test sets.
class PlayerInventoryTest : public CurrenciesFixture {
protected:
    // The base fixture comes first and the list is filled before it is indexed: position 1 is Wood
    // and position 2 is Stone, which Start() relies on as well.
    void SetUp() override {
        CurrenciesFixture::SetUp();
        database->currencies = {{CurrencyType::Coins, 100}, {CurrencyType::Wood, 0}, {CurrencyType::Stone, 0}};
        database->currencies[1].data.useInventory = true;
        database->currencies[2].data.useInventory = true;
    }
    // Unloading first ends the inventory's listening while the currencies it listens to still
    // exist. Tests that unload by themselves pass through here a second time.
    void TearDown() override {
        inventory.Unload();
        CurrenciesFixture::TearDown();
    }
    // The default amount has to be in the database before the controller starts, as that is when
    // the starting wood is taken from it. The limit is a function reading `capacity` on each call,
    // so a test can change the limit later without initialising again.
    void Start(std::int32_t woodCarried = 0) {
        database->currencies[1].defaultAmount = woodCarried;
        StartController();
        inventory.Initialise(nullptr, [this] { return capacity; });
    }

    std::int32_t capacity = 10;
    PlayerInventory inventory;
};

TEST_F(PlayerInventoryTest, ThePartialAddFillsUpToTheLimitAndLeavesTheRestInTheAmount) {
    // `offered` goes in by reference and comes back as `expectedLeft`, the part that found no
    // room.
    struct Case {
        std::int32_t carried;
        std::int32_t offered;
        bool adsReward;
        bool expectedResult;
        std::int32_t expectedLeft;
        std::int32_t expectedWood;
    };
    // With the limit at 10, carrying 8 leaves 2 free units, so an offer of 5 adds 2 and leaves 3.
    // The result is true once something was added, even if a rest remains.
    const Case cases[] = {
        {8, 5, false, true, 3, 10},  // a partial fill
        {5, 5, false, true, 0, 10},  // exactly to the limit
        {10, 4, false, false, 4, 10},  // no free unit: nothing added
        {5, 20, true, true, 0, 25},  // an advert reward goes beyond the limit
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "carrying " << c.carried << ", offered " << c.offered);
        // The cases share one started inventory, so the wood is set afresh for each. Stone stays
        // at 0, which is why the carried total equals the wood.
        CurrenciesController::Set(CurrencyType::Wood, c.carried);
        std::int32_t amount = c.offered;
        EXPECT_EQ(inventory.TryToAdd(CurrencyType::Wood, amount, c.adsReward), c.expectedResult);
        EXPECT_EQ(amount, c.expectedLeft);
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), c.expectedWood);
        EXPECT_EQ(inventory.CurrentCapacity(), c.expectedWood);
    }
}

TEST_F(PlayerInventoryTest, TheWholeAddTakesAllOrNothing) {
    // Five wood leave five free units: 6 stone are refused outright, 5 fit exactly. The advert
    // reward then adds 3 wood past the limit, giving 8 wood + 5 stone = 13.
    Start(5);
    EXPECT_FALSE(inventory.TryToAddAll(CurrencyType::Stone, 6, false));
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Stone), 0);
    EXPECT_TRUE(inventory.TryToAddAll(CurrencyType::Stone, 5, false));
    EXPECT_TRUE(inventory.IsFull());
    EXPECT_FALSE(inventory.TryToAddAll(CurrencyType::Wood, 1, false));
    EXPECT_TRUE(inventory.TryToAddAll(CurrencyType::Wood, 3, true));
    EXPECT_EQ(inventory.CurrentCapacity(), 13);
}

TEST_F(PlayerInventoryTest, KindsItDoesNotCarryAreRefusedWithTheirLogLines) {
    Start();
    std::int32_t amount = 5;
    EXPECT_FALSE(inventory.TryToAdd(CurrencyType::Coins, amount, false));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "[Inventory]: For non-inventory currencies use default CurrenciesController methods!"));
    // The advert flag lifts the limit only; a kind that the database does not hold is still
    // refused.
    EXPECT_FALSE(inventory.TryToAddAll(CurrencyType::Fish, 1, true));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Inventory]: Currency type - Fish is missing!"));
    // A refusal leaves the offered amount untouched, so the caller still owns all 5.
    EXPECT_EQ(amount, 5);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 100);
}

TEST_F(PlayerInventoryTest, AnyChangeOfACarriedKindRecountsAtOnceAndMoneyDoesNot) {
    Start(4);
    int raised = 0;
    // Counts the events, so a recount that raises too often fails as well as one that is missing:
    // 4 + 3 = 7 is the first, 7 - 4 = 3 the second.
    inventory.CapacityChanged.Add([&] { ++raised; });
    CurrenciesController::Add(CurrencyType::Stone, 3);
    EXPECT_EQ(inventory.CurrentCapacity(), 7);
    CurrenciesController::Substract(CurrencyType::Wood, 4);
    EXPECT_EQ(inventory.CurrentCapacity(), 3);
    EXPECT_EQ(raised, 2);
    CurrenciesController::Add(CurrencyType::Coins, 50);
    EXPECT_EQ(raised, 2);

    inventory.Unload();
    CurrenciesController::Add(CurrencyType::Wood, 1);
    EXPECT_EQ(raised, 2) << "an unloaded inventory listens to nothing";
}

TEST_F(PlayerInventoryTest, ACapacityUpgradeRaisesTheEventWithTheNewLimitAndTheOldCount) {
    Start(10);
    ASSERT_TRUE(inventory.IsFull());
    std::vector<std::pair<std::int32_t, std::int32_t>> seen;
    // The pair is read inside the handler, which proves that the new limit is already in force
    // when the event is raised.
    inventory.CapacityChanged.Add([&] { seen.emplace_back(inventory.MaxCapacity(), inventory.CurrentCapacity()); });
    capacity = 15;
    inventory.OnCapacityUpgraded();
    EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, std::int32_t>>{{15, 10}}));
    EXPECT_FALSE(inventory.IsFull());
}

TEST_F(PlayerInventoryTest, TheRegisteredCapacityUpgradeSetsTheLimitAndOnlyItsPurchaseRaisesTheEvent) {
    CapacityUpgrade capacityUpgrade;
    // Stage 0 gives a limit of 10 and stage 1 a limit of 15; the speed upgrade has two stages only
    // so that its index can move too.
    capacityUpgrade.upgrades = {{10}, {15}};
    MovementSpeedUpgrade speedUpgrade;
    speedUpgrade.upgrades = {{}, {}};
    GlobalUpgradesDatabase upgrades("Upgrades");
    upgrades.upgrades = {&speedUpgrade, &capacityUpgrade};
    auto* controller = engine::GameObject::Create("Upgrades")->AddComponent<GlobalUpgradesController>();
    controller->upgradesDatabase = &upgrades;
    controller->Initialise();
    database->currencies[1].defaultAmount = 10;
    StartController();
    // Without a limit function the inventory looks up the Capacity upgrade, so the upgrades
    // controller is initialised before this point.
    inventory.Initialise(nullptr);
    EXPECT_EQ(inventory.MaxCapacity(), 10);
    ASSERT_TRUE(inventory.IsFull());

    std::vector<std::pair<std::int32_t, std::int32_t>> seen;
    inventory.CapacityChanged.Add([&] { seen.emplace_back(inventory.MaxCapacity(), inventory.CurrentCapacity()); });
    // The index moves before the event is invoked, because listeners read the upgrade's current
    // stage when they are called.
    speedUpgrade.SetUpgradeIndex(1);
    GlobalUpgradesEventsHandler::InvokeOnUpgraded(GlobalUpgradeType::MovementSpeed, &speedUpgrade);
    EXPECT_TRUE(seen.empty()) << "another upgrade changes nothing here";
    capacityUpgrade.SetUpgradeIndex(1);
    GlobalUpgradesEventsHandler::InvokeOnUpgraded(GlobalUpgradeType::Capacity, &capacityUpgrade);
    EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, std::int32_t>>{{15, 10}}));
    EXPECT_FALSE(inventory.IsFull());

    inventory.Unload();
    GlobalUpgradesEventsHandler::InvokeOnUpgraded(GlobalUpgradeType::Capacity, &capacityUpgrade);
    EXPECT_EQ(seen.size(), 1u) << "an unloaded inventory hears no more purchases";
}

TEST_F(PlayerInventoryTest, WithoutACapacityUpgradeTheLookUpIsToldAndTheStartingLimitHolds) {
    auto* controller = engine::GameObject::Create("Upgrades")->AddComponent<GlobalUpgradesController>();
    controller->Initialise();
    StartController();
    // Drops the lines of the start-up, so the error found below comes from the inventory's own
    // look-up.
    log->Clear();
    inventory.Initialise(nullptr);
    EXPECT_EQ(inventory.MaxCapacity(), PlayerInventory::kCapacityWithoutUpgrade);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Perks]: Upgrade with type Capacity isn't registered!"));
}

TEST_F(PlayerInventoryTest, AFullInventoryTakesTheCarriedKindsOutOfTheAcceptedOnesAndGivesThemBackAfterTheOthers) {
    StartController();
    std::vector<CurrencyType> accepted = {CurrencyType::Stone, CurrencyType::Coins, CurrencyType::Wood};
    bool wasFull = false;
    // The caller owns both `wasFull` and the list: the call compares the new state with `wasFull`,
    // edits the list on a change and stores the new state.
    PlayerInventory::UpdateAcceptedKinds(true, wasFull, accepted);
    EXPECT_EQ(accepted, std::vector<CurrencyType>{CurrencyType::Coins});
    EXPECT_TRUE(wasFull);
    PlayerInventory::UpdateAcceptedKinds(true, wasFull, accepted);
    EXPECT_EQ(accepted, std::vector<CurrencyType>{CurrencyType::Coins}) << "only a change of state acts";

    // The database knows three of the sixteen kinds: the others are skipped, not looked up.
    log->Clear();
    PlayerInventory::UpdateAcceptedKinds(false, wasFull, accepted);
    // Returned kinds go to the end, so Stone, Coins, Wood comes back as Coins, Wood, Stone and the
    // first order is not restored.
    EXPECT_EQ(accepted, (std::vector<CurrencyType>{CurrencyType::Coins, CurrencyType::Wood, CurrencyType::Stone}));
    EXPECT_FALSE(wasFull);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(PlayerInventoryTest, ItsRecordIsMadeOnFirstUseAndKeptWithItsDefault) {
    Start();
    ASSERT_NE(inventory.InventorySave(), nullptr);
    EXPECT_FALSE(inventory.InventorySave()->TutorialShown);
    SaveController::Save(true);
    // The stored text may only be read once the pending write has finished.
    SaveController::WaitForPendingWrites();
    EXPECT_EQ(StoredJson("inventorySave"), R"({"TutorialShown":false})");
}

}  // namespace
