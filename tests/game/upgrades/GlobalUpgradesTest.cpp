#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/save/SaveController.h"
#include "game/player/PlayerInventory.h"
#include "game/upgrades/CapacityUpgrade.h"
#include "game/upgrades/GatheringUpgrade.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "game/upgrades/GlobalUpgradesDatabase.h"
#include "game/upgrades/GlobalUpgradesEventsHandler.h"
#include "game/upgrades/MovementSpeedUpgrade.h"
#include "game/upgrades/SwimmingDurationUpgrade.h"
#include "game/upgrades/UpgradeUIPanel.h"
#include "tests/game/core/currencies/CurrenciesFixture.h"

using namespace Veltrane;

namespace {

// The four upgrades as a small game has them: capacity and gathering paid in
// coins, speed in coins then wood, swimming in stone.
class GlobalUpgradesTest : public CurrenciesFixture {
protected:
    void SetUp() override {
        CurrenciesFixture::SetUp();
        speed.upgrades = {{5.0f, 20.0f}, {6.0f, 22.0f, 10}, {7.0f, 24.0f, 5, CurrencyType::Wood}, {8.0f, 26.0f, 30}};
        capacity.upgrades = {{10}, {15, 50}, {20, 100}};
        capacity.descriptionFormat = "Carry {0} > {1}";
        gathering.upgrades = {{1.0f}, {1.25f, 40}, {1.5f, 80}};
        swimming.upgrades = {{5.0f}, {8.0f, 2, CurrencyType::Stone}, {12.5f, 3, CurrencyType::Stone}};
        database.upgrades = {&speed, &capacity, &gathering, &swimming};
    }
    void TearDown() override {
        inventory.Unload();
        CurrenciesFixture::TearDown();
    }

    void Start() {
        StartController();
        auto* controller = engine::GameObject::Create("Upgrades")->AddComponent<GlobalUpgradesController>();
        controller->upgradesDatabase = &database;
        controller->Initialise();
    }
    UpgradeUIPanel* Row(IUpgrade* upgrade) {
        engine::GameObject* canvas = engine::GameObject::Create("Content");
        UpgradeUIPanel* row = UpgradeUIPanel::CreateRow(*canvas->transform(), &active, &disabled);
        row->gameObject()->SetActive(true);
        row->Initialise(upgrade);
        return row;
    }

    MovementSpeedUpgrade speed;
    CapacityUpgrade capacity;
    GatheringUpgrade gathering;
    SwimmingDurationUpgrade swimming;
    GlobalUpgradesDatabase database{"Upgrades"};
    engine::Sprite active{"Active"};
    engine::Sprite disabled{"Disabled"};
    PlayerInventory inventory;
};

TEST_F(GlobalUpgradesTest, EachUpgradeIsBoughtStageByStageThroughItsRowAndStopsAtItsLastStage) {
    Start();
    CurrenciesController::Set(CurrencyType::Coins, 1000);
    CurrenciesController::Set(CurrencyType::Wood, 1000);
    CurrenciesController::Set(CurrencyType::Stone, 1000);
    struct Case {
        AbstactGlobalUpgrade* upgrade;
        CurrencyType currency;
        int spent;
    };
    for (const Case& c : std::vector<Case>{{&speed, CurrencyType::Coins, 40},
                                           {&capacity, CurrencyType::Coins, 150},
                                           {&gathering, CurrencyType::Coins, 120},
                                           {&swimming, CurrencyType::Stone, 5}}) {
        SCOPED_TRACE(c.upgrade->name());
        const int coinsBefore = CurrenciesController::Get(c.currency);
        UpgradeUIPanel* row = Row(c.upgrade);
        EXPECT_EQ(row->levelText->text(), "LVL 1");
        int events = 0;
        c.upgrade->OnUpgraded.Add([&] { ++events; });
        const int stages = c.upgrade->UpgradesCount();
        for (int i = 1; i < stages + 2; ++i) row->upgradeButton->Click();
        EXPECT_EQ(c.upgrade->UpgradeIndex(), stages - 1);
        EXPECT_EQ(c.upgrade->UpgradeLevel(), stages);
        EXPECT_TRUE(c.upgrade->IsMaxedOut());
        EXPECT_EQ(events, stages - 1) << "purchases past the last stage do nothing";
        EXPECT_EQ(coinsBefore - CurrenciesController::Get(c.currency), c.spent);
        EXPECT_TRUE(row->maxObject->activeSelf());
        EXPECT_FALSE(row->upgradeButton->gameObject()->activeSelf());
    }
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Wood), 995) << "speed's second stage is paid in wood";
}

TEST_F(GlobalUpgradesTest, ABuyWithoutTheFundsDoesNothingAndTheAdButtonGrantsTheStageForFree) {
    Start();
    CurrenciesController::Set(CurrencyType::Coins, 49);
    UpgradeUIPanel* row = Row(&capacity);
    EXPECT_FALSE(row->IsBuyButtonActive());
    EXPECT_FLOAT_EQ(row->priceText->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(), 0.6f);
    row->upgradeButton->Click();
    EXPECT_EQ(capacity.UpgradeIndex(), 0);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 49);

    log->Clear();
    row->adsButton->Click();
    EXPECT_EQ(capacity.UpgradeIndex(), 1);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 49);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Monetization module is missing!"));
}

TEST_F(GlobalUpgradesTest, ARowShowsLevelDescriptionAndPriceOfTheNextStage) {
    Start();
    UpgradeUIPanel* row = Row(&capacity);
    EXPECT_EQ(row->levelText->text(), "LVL 1");
    EXPECT_EQ(row->descriptionText->text(), "Carry 10 > 15");
    EXPECT_EQ(row->priceText->text(), "50 <sprite name=Coins>");
    EXPECT_EQ(row->nameText->text(), capacity.Title());
    // Floats in their shortest text.
    EXPECT_EQ(gathering.GetUpgradeDescription(0), "1 > 1.25");
    EXPECT_EQ(swimming.GetUpgradeDescription(1), "8 > 12.5");
    EXPECT_EQ(capacity.GetUpgradeCost(7).amount, 0);
    EXPECT_EQ(static_cast<int>(capacity.GetUpgradeCost(7).currency), 0);
}

// The buy button's look follows the currency the next stage charges, also
// after a purchase moves the row on to a stage paid in another currency.
TEST_F(GlobalUpgradesTest, TheBuyButtonsLookFollowsTheCurrencyOfTheNextStage) {
    Start();
    CurrenciesController::Set(CurrencyType::Coins, 10);
    CurrenciesController::Set(CurrencyType::Wood, 0);
    UpgradeUIPanel* row = Row(&speed);
    EXPECT_EQ(row->ListenedCurrency(), CurrencyType::Coins);
    EXPECT_TRUE(row->IsBuyButtonActive());
    CurrenciesController::Set(CurrencyType::Coins, 9);
    EXPECT_FALSE(row->IsBuyButtonActive()) << "a change of the charged currency redraws the row";
    CurrenciesController::Set(CurrencyType::Coins, 10);
    row->upgradeButton->Click();
    ASSERT_EQ(speed.UpgradeIndex(), 1);
    EXPECT_EQ(row->ListenedCurrency(), CurrencyType::Wood);
    EXPECT_FALSE(row->IsBuyButtonActive());
    CurrenciesController::Set(CurrencyType::Wood, 5);
    EXPECT_TRUE(row->IsBuyButtonActive()) << "wood is now what the next stage costs";
    row->Disable();
    CurrenciesController::Set(CurrencyType::Wood, 0);
    EXPECT_TRUE(row->IsBuyButtonActive()) << "a row off the page no longer listens";
}

TEST_F(GlobalUpgradesTest, TheBoughtLevelIsSavedUnderTheTypesKeyAndComesBackAfterARestart) {
    Start();
    CurrenciesController::Set(CurrencyType::Coins, 500);
    Row(&capacity)->upgradeButton->Click();
    Row(&gathering)->upgradeButton->Click();
    Row(&gathering)->upgradeButton->Click();
    SaveController::Save(true);
    EXPECT_NE(StoredJson("upgrades:Capacity").find("\"upgradeIndex\":1"), std::string::npos)
        << StoredJson("upgrades:Capacity");

    SaveAndRestart();
    Start();
    EXPECT_EQ(capacity.UpgradeIndex(), 1);
    EXPECT_EQ(gathering.UpgradeIndex(), 2);
    EXPECT_EQ(speed.UpgradeIndex(), 0);
    EXPECT_EQ(
        GlobalUpgradesController::GetUpgrade<CapacityUpgrade>(GlobalUpgradeType::Capacity)->GetCurrentStage()->capacity,
        15);
}

TEST_F(GlobalUpgradesTest, AStoredIndexPastTheStagesIsClampedAndSavedAndNoStagesGiveNothing) {
    Start();
    capacity.SetUpgradeIndex(9);
    log->Clear();
    EXPECT_EQ(capacity.CurrentStage(), nullptr) << "the property does not clamp";
    ASSERT_NE(capacity.GetCurrentStage(), nullptr);
    EXPECT_EQ(capacity.GetCurrentStage()->capacity, 20);
    EXPECT_EQ(capacity.UpgradeIndex(), 2);
    int clamps = 0;
    for (const engine::LogEntry& entry : log->Entries())
        if (entry.message == "[Perks]: Perk level is out of range!") ++clamps;
    EXPECT_EQ(clamps, 1);

    CapacityUpgrade empty("Empty");
    EXPECT_EQ(empty.GetCurrentStage(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "has no stages"));
    empty.UpgradeStage();
    EXPECT_EQ(empty.UpgradeIndex(), 0);
}

TEST_F(GlobalUpgradesTest, ASecondUpgradeOfATypeSharesTheFirstOnesRecordAndIsNeverRegistered) {
    CapacityUpgrade twin("Twin Capacity");
    twin.upgrades = capacity.upgrades;
    database.upgrades.push_back(&twin);
    Start();
    EXPECT_EQ(GlobalUpgradesController::GetUpgradeByType(GlobalUpgradeType::Capacity), &capacity);
    twin.UpgradeStage();
    EXPECT_EQ(capacity.UpgradeIndex(), 1) << "one record for both";
    EXPECT_EQ(GlobalUpgradesController::ActiveUpgrades().size(), 5u);
}

// The hub hears a purchase before the upgrade's own listeners; the player's
// inventory, which listens to the hub, takes the new limit at once.
TEST_F(GlobalUpgradesTest, APurchaseTellsTheHubFirstAndTheInventoryTakesTheNewCapacity) {
    Start();
    std::vector<std::string> order;
    GlobalUpgradesEventsHandler::OnUpgraded.Add(
        [&](GlobalUpgradeType type, AbstactGlobalUpgrade*) { order.push_back("hub " + ToString(type)); });
    capacity.OnUpgraded.Add([&] { order.push_back("own"); });
    inventory.Initialise(nullptr);
    EXPECT_EQ(inventory.MaxCapacity(), 10);
    capacity.UpgradeStage();
    EXPECT_EQ(order, (std::vector<std::string>{"hub Capacity", "own"}));
    EXPECT_EQ(inventory.MaxCapacity(), 15);
    capacity.ResetUpgrade();
    EXPECT_EQ(inventory.MaxCapacity(), 10);
}

}  // namespace
