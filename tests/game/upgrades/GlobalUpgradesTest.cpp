/*
 * Follows upgrades from a press on a row, through payment and the stored stage index, to the
 * events, the player's inventory and the full page. The fixture fills four upgrades with stages
 * and lists them in a database; a test then calls Start, which puts a controller over that
 * database, before it makes rows or opens the page. Rows either stand alone under a canvas of
 * their own or are made by the page that the second fixture builds. Balances, the event hub and
 * the input type are reached through static calls, so a test sets the ones it depends on itself.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Vibrator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/control/Control.h"
#include "game/control/GamepadControl.h"
#include "game/control/UIGamepadButton.h"
#include "game/core/currencies/CurrenciesController.h"
#include "game/core/haptic/Haptic.h"
#include "game/core/save/SaveController.h"
#include "game/core/tween/Tween.h"
#include "game/core/ui/UIController.h"
#include "game/player/PlayerInventory.h"
#include "game/upgrades/CapacityUpgrade.h"
#include "game/upgrades/GatheringUpgrade.h"
#include "game/upgrades/GlobalUpgradesController.h"
#include "game/upgrades/GlobalUpgradesDatabase.h"
#include "game/upgrades/GlobalUpgradesEventsHandler.h"
#include "game/upgrades/MovementSpeedUpgrade.h"
#include "game/upgrades/SwimmingDurationUpgrade.h"
#include "game/upgrades/UIUpgrades.h"
#include "game/upgrades/UpgradeUIPanel.h"
#include "tests/game/core/currencies/CurrenciesFixture.h"

using namespace Veltrane;

namespace {

// The four upgrades as a small game has them: capacity and gathering paid in
// coins, speed in coins then wood, swimming in stone.
class GlobalUpgradesTest : public CurrenciesFixture {
protected:
    // A stage holds its values, then its price, then the currency, which is coins when left out.
    // The first stage has no price because it is what the player starts with.
    void SetUp() override {
        CurrenciesFixture::SetUp();
        // Coins, wood, coins: the whole way costs 10 + 30 = 40 coins and 5 wood, and the currency
        // changes twice on the way.
        speed.upgrades = {{5.0f, 20.0f}, {6.0f, 22.0f, 10}, {7.0f, 24.0f, 5, CurrencyType::Wood}, {8.0f, 26.0f, 30}};
        capacity.upgrades = {{10}, {15, 50}, {20, 100}};
        // {0} takes the value of the current stage and {1} that of the next, as in "Carry 10 >
        // 15".
        capacity.descriptionFormat = "Carry {0} > {1}";
        gathering.upgrades = {{1.0f}, {1.25f, 40}, {1.5f, 80}};
        swimming.upgrades = {{5.0f}, {8.0f, 2, CurrencyType::Stone}, {12.5f, 3, CurrencyType::Stone}};
        // The database holds addresses of the fixture's own members, so it must not be used after
        // the fixture is gone.
        database.upgrades = {&speed, &capacity, &gathering, &swimming};
    }
    void TearDown() override {
        // The inventory listens to the upgrade hub once initialised, so it is unloaded while the
        // base fixture still stands. This also runs after tests that never initialised it.
        inventory.Unload();
        CurrenciesFixture::TearDown();
    }

    // Called again after a restart, where it makes a new controller over the same upgrade objects.
    // Changes to the database belong before this call, and the database is assigned before
    // Initialise goes through it.
    void Start() {
        StartController();
        auto* controller = engine::GameObject::Create("Upgrades")->AddComponent<GlobalUpgradesController>();
        controller->upgradesDatabase = &database;
        controller->Initialise();
    }
    // Makes a row without the page. Each call builds a new one, so two calls for one upgrade give
    // two rows that share its stage.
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
    // The sums of the stage prices in the named currency: 10 + 30, 50 + 100, 40 + 80 and, in
    // stone, 2 + 3. Speed's 5 wood is left out here and checked after the loop.
    for (const Case& c : std::vector<Case>{{&speed, CurrencyType::Coins, 40},
                                           {&capacity, CurrencyType::Coins, 150},
                                           {&gathering, CurrencyType::Coins, 120},
                                           {&swimming, CurrencyType::Stone, 5}}) {
        SCOPED_TRACE(c.upgrade->name());
        // Holds the balance of the case's own currency, so stone for swimming. The balances run on
        // from case to case, which is why the spending is taken as a difference.
        const int coinsBefore = CurrenciesController::Get(c.currency);
        UpgradeUIPanel* row = Row(c.upgrade);
        EXPECT_EQ(row->levelText->text(), "LVL 1");
        int events = 0;
        c.upgrade->OnUpgraded.Add([&] { ++events; });
        const int stages = c.upgrade->UpgradesCount();
        // Presses stages + 1 times, two more than there are stages to buy. Speed has 4 stages: 5
        // presses, 3 purchases.
        for (int i = 1; i < stages + 2; ++i) row->upgradeButton->Click();
        // The index counts from 0 and the level from 1, so at the last of 4 stages they read 3 and
        // 4.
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
    // One coin short of the 50 that the second stage costs.
    CurrenciesController::Set(CurrencyType::Coins, 49);
    UpgradeUIPanel* row = Row(&capacity);
    EXPECT_FALSE(row->IsBuyButtonActive());
    // A price that can't be paid is drawn faded.
    EXPECT_FLOAT_EQ(row->priceText->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(), 0.6f);
    row->upgradeButton->Click();
    EXPECT_EQ(capacity.UpgradeIndex(), 0);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 49);

    // Emptied so that the warning looked for below can only come from the press on the ad button.
    log->Clear();
    row->adsButton->Click();
    // With no ad module to show anything, the press logs a warning and still grants the stage,
    // leaving the coins alone.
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
    // The argument is the index of the stage shown first; the one after it supplies the second
    // number. With no format set, the text is just the two values.
    EXPECT_EQ(swimming.GetUpgradeDescription(1), "8 > 12.5");
    // Index 7 is far past the three stages. The cost comes back as amount 0 with the currency's
    // zero value instead of reading outside the list.
    EXPECT_EQ(capacity.GetUpgradeCost(7).amount, 0);
    EXPECT_EQ(static_cast<int>(capacity.GetUpgradeCost(7).currency), 0);
}

// The buy button's look follows the currency the next stage charges, also
// after a purchase moves the row on to a stage paid in another currency.
TEST_F(GlobalUpgradesTest, TheBuyButtonsLookFollowsTheCurrencyOfTheNextStage) {
    Start();
    // Exactly the price of speed's second stage, so the button is on at equality and off again at
    // 9.
    CurrenciesController::Set(CurrencyType::Coins, 10);
    CurrenciesController::Set(CurrencyType::Wood, 0);
    UpgradeUIPanel* row = Row(&speed);
    EXPECT_EQ(row->ListenedCurrency(), CurrencyType::Coins);
    EXPECT_TRUE(row->IsBuyButtonActive());
    CurrenciesController::Set(CurrencyType::Coins, 9);
    EXPECT_FALSE(row->IsBuyButtonActive()) << "a change of the charged currency redraws the row";
    CurrenciesController::Set(CurrencyType::Coins, 10);
    // Spends the 10 coins and moves the row on to a stage paid in wood. The row must now listen to
    // wood, or the 5 wood set below would leave its button off.
    row->upgradeButton->Click();
    ASSERT_EQ(speed.UpgradeIndex(), 1);
    EXPECT_EQ(row->ListenedCurrency(), CurrencyType::Wood);
    EXPECT_FALSE(row->IsBuyButtonActive());
    CurrenciesController::Set(CurrencyType::Wood, 5);
    EXPECT_TRUE(row->IsBuyButtonActive()) << "wood is now what the next stage costs";
    row->Disable();
    // The row keeps the look it had when it was disabled, although the 5 wood it needs are gone.
    CurrenciesController::Set(CurrencyType::Wood, 0);
    EXPECT_TRUE(row->IsBuyButtonActive()) << "a row off the page no longer listens";
}

TEST_F(GlobalUpgradesTest, TheBoughtLevelIsSavedUnderTheTypesKeyAndComesBackAfterARestart) {
    Start();
    // Covers all three purchases: 50 for capacity, then 40 and 80 for gathering.
    CurrenciesController::Set(CurrencyType::Coins, 500);
    Row(&capacity)->upgradeButton->Click();
    Row(&gathering)->upgradeButton->Click();
    Row(&gathering)->upgradeButton->Click();
    // The stored text is read straight afterwards, so the save has to be written out first.
    SaveController::Save(true);
    EXPECT_NE(StoredJson("upgrades:Capacity").find("\"upgradeIndex\":1"), std::string::npos)
        << StoredJson("upgrades:Capacity");

    // The upgrade objects outlive the restart, so the second Start has to bring them together with
    // the loaded records before their indexes are read.
    SaveAndRestart();
    Start();
    EXPECT_EQ(capacity.UpgradeIndex(), 1);
    EXPECT_EQ(gathering.UpgradeIndex(), 2);
    EXPECT_EQ(speed.UpgradeIndex(), 0);
    // The lookup by type finds the same upgrade, whose second stage carries 15.
    EXPECT_EQ(
        GlobalUpgradesController::GetUpgrade<CapacityUpgrade>(GlobalUpgradeType::Capacity)->GetCurrentStage()->capacity,
        15);
}

TEST_F(GlobalUpgradesTest, AStoredIndexPastTheStagesIsClampedAndSavedAndNoStagesGiveNothing) {
    Start();
    capacity.SetUpgradeIndex(9);
    log->Clear();
    // Has to be read before GetCurrentStage, which moves the stored index back into range.
    EXPECT_EQ(capacity.CurrentStage(), nullptr) << "the property does not clamp";
    ASSERT_NE(capacity.GetCurrentStage(), nullptr);
    // GetCurrentStage takes the last stage for an index out of range and stores it: 9 becomes 2,
    // the last of three.
    EXPECT_EQ(capacity.GetCurrentStage()->capacity, 20);
    EXPECT_EQ(capacity.UpgradeIndex(), 2);
    int clamps = 0;
    for (const engine::LogEntry& entry : log->Entries())
        if (entry.message == "[Perks]: Perk level is out of range!") ++clamps;
    // GetCurrentStage was called twice above, but only the first call met an index out of range;
    // by the second it was already mended.
    EXPECT_EQ(clamps, 1);
    // A save may hold any number: the far ends read as one step outside the
    // list, so that one step on never overflows.
    for (const int stored : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        capacity.SetUpgradeIndex(stored);
        // With three stages, one step outside the list is 3 at the top and -1 at the bottom.
        EXPECT_EQ(capacity.UpgradeIndex(), stored > 0 ? 3 : -1);
        // One on from -1 is stage 0, which exists; one on from 3 is past the end, so there is no
        // next stage.
        EXPECT_EQ(capacity.GetNextStage() == nullptr, stored > 0);
        EXPECT_EQ(capacity.UpgradeLevel(), stored > 0 ? 4 : 0);
        ASSERT_NE(capacity.GetCurrentStage(), nullptr);
        // Both ends land on the last stage: a negative index gives 20 and counts as maxed out, not
        // as the first stage.
        EXPECT_EQ(capacity.GetCurrentStage()->capacity, 20);
        EXPECT_TRUE(capacity.IsMaxedOut());
    }

    CapacityUpgrade empty("Empty");
    EXPECT_EQ(empty.GetCurrentStage(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "has no stages"));
    // With no stage to go to, the call leaves the index at 0.
    empty.UpgradeStage();
    EXPECT_EQ(empty.UpgradeIndex(), 0);
}

TEST_F(GlobalUpgradesTest, ASecondUpgradeOfATypeSharesTheFirstOnesRecordAndIsNeverRegistered) {
    CapacityUpgrade twin("Twin Capacity");
    twin.upgrades = capacity.upgrades;
    // Listed after the fixture's own capacity upgrade and before Start; the lookup by type answers
    // with the one that came first.
    database.upgrades.push_back(&twin);
    Start();
    EXPECT_EQ(GlobalUpgradesController::GetUpgradeByType(GlobalUpgradeType::Capacity), &capacity);
    twin.UpgradeStage();
    EXPECT_EQ(capacity.UpgradeIndex(), 1) << "one record for both";
    // The twin still counts among the active upgrades, four and one more; only the lookup by type
    // passes it over.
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
    // Takes the starting limit of 10 and begins to listen, so it must come before the purchase.
    inventory.Initialise(nullptr);
    EXPECT_EQ(inventory.MaxCapacity(), 10);
    capacity.UpgradeStage();
    EXPECT_EQ(order, (std::vector<std::string>{"hub Capacity", "own"}));
    EXPECT_EQ(inventory.MaxCapacity(), 15);
    // Going back to the first stage reaches the inventory too, not only a purchase.
    capacity.ResetUpgrade();
    EXPECT_EQ(inventory.MaxCapacity(), 10);
}

// The page as the game scene builds it, under a main canvas: a 1400 high
// panel whose viewport leaves 200 to its frame.
class UpgradesPageTest : public GlobalUpgradesTest {
protected:
    // Builds the whole tree and fills in the page's references first, and only then initialises
    // the controller and its pages. Call it after Start and before opening the page.
    UIUpgrades* BuildPage() {
        engine::GameObject::Create("[Tween]")->AddComponent<Tween>()->Initialise(300, 30, 30, false);
        engine::GameObject* canvas = engine::GameObject::Create("Main Canvas");
        engine::RectTransform::Of(*canvas);
        canvas->AddComponent<engine::Canvas>();
        auto* ui = canvas->AddComponent<UIController>();
        engine::GameObject* pageObject = engine::GameObject::Create("UIUpgrades", canvas->transform());
        engine::RectTransform::Of(*pageObject);
        pageObject->AddComponent<engine::Canvas>();
        auto* page = pageObject->AddComponent<UIUpgrades>();
        engine::GameObject* panel = engine::GameObject::Create("Panel", pageObject->transform());
        page->panelRectTransform = engine::RectTransform::Of(*panel);
        page->panelRectTransform->setSizeDelta({1000.0f, 1400.0f});
        engine::GameObject* viewport = engine::GameObject::Create("Viewport", panel->transform());
        page->viewportRectTransform = engine::RectTransform::Of(*viewport);
        page->viewportRectTransform->StretchToParent();
        // Stretched to its parent, the viewport is as high as the panel less 200: 1200 for the
        // full 1400.
        page->viewportRectTransform->setSizeDelta({0.0f, -200.0f});
        engine::GameObject* content = engine::GameObject::Create("Content", viewport->transform());
        engine::RectTransform::Of(*content)->setSizeDelta({1000.0f, 1200.0f});
        page->contentTransform = content->transform();
        engine::GameObject* close = engine::GameObject::Create("Close", panel->transform());
        close->AddComponent<engine::Image>();
        page->closeButton = close->AddComponent<engine::Button>();
        ui->Initialise();
        ui->InitialisePages();
        return page;
    }
    // Holds the button for one step and lets go for another, so that pressing the same button
    // twice in a row counts as two presses.
    void Press(engine::GamepadButton button) {
        engine::Gamepad& pad = engine::InputSystem::Current().gamepad();
        pad.SetButton(button, true);
        Step();
        pad.SetButton(button, false);
        Step();
    }
};

TEST_F(UpgradesPageTest, AGamepadMovesThroughTheRowsBuysTheSelectedOneAndClosesThePage) {
    Start();
    engine::GameObject::Create("Gamepad")->AddComponent<GamepadControl>();
    engine::InputSystem::Current().gamepad().setConnected(true);
    Control::SetInputType(InputType::Gamepad);
    UIUpgrades* page = BuildPage();
    // Enough for the first purchase of any upgrade here that is paid in coins.
    CurrenciesController::Set(CurrencyType::Coins, 100);
    GlobalUpgradesController::OpenMainUpgradesPage();
    // Lets the page finish opening before its rows and its size are read.
    Step(40);
    ASSERT_TRUE(page->IsPageDisplayed());
    const std::vector<UpgradeUIPanel*> rows = page->Helper()->Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Upgrades);
    // Four rows of 200 with their spacing fill 880 of the 1200 the viewport
    // has: the panel shrinks to them and keeps its frame.
    EXPECT_FLOAT_EQ(page->panelRectTransform->sizeDelta().y, 880.0f + 200.0f);
    // With a gamepad the first row is selected from the start, so there is something for the pad
    // to act on.
    EXPECT_TRUE(rows[0]->IsSelected());
    EXPECT_TRUE(rows[0]->outline->activeSelf());

    struct Case {
        engine::GamepadButton button;
        int selected;
    };
    // The presses follow on from each other, starting at row 0. Up at the top and down at the
    // bottom stay where they are; there is no wrapping round. The last press leaves row 2 selected
    // for the purchase below.
    for (const Case& c : {Case{engine::GamepadButton::DpadUp, 0}, Case{engine::GamepadButton::DpadDown, 1},
                          Case{engine::GamepadButton::DpadDown, 2}, Case{engine::GamepadButton::DpadDown, 3},
                          Case{engine::GamepadButton::DpadDown, 3}, Case{engine::GamepadButton::DpadUp, 2}}) {
        Press(c.button);
        EXPECT_EQ(page->SelectedItemId(), c.selected);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)]->IsSelected(), i == c.selected);
    }
    IUpgrade* selected = rows[2]->Upgrade();
    Press(engine::GamepadButton::South);
    Step(10);  // a gamepad's press clicks the button a moment later
    EXPECT_EQ(selected->UpgradeLevel(), 2) << "A buys the selected row's next stage";
    EXPECT_EQ(rows[1]->Upgrade()->UpgradeLevel(), 1);

    // Vibration is switched on and the list of calls emptied just before closing, so the one pulse
    // compared below belongs to the close.
    Haptic::Initialise();
    Haptic::SetIsActive(true);
    engine::Vibrator::ClearCalls();
    Press(engine::GamepadButton::East);
    Step(40);
    EXPECT_FALSE(page->IsPageDisplayed()) << "B closes the page";
    const std::vector<engine::Vibrator::Call> lightPulse{{engine::Vibrator::CallKind::OneShot, {50}, {1}, -1}};
    EXPECT_EQ(engine::Vibrator::Calls(), lightPulse) << "closing gives a light pulse";
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Game);
    EXPECT_FALSE(rows[2]->IsSelected());
}

TEST_F(UpgradesPageTest, ATouchOpensThePageWithNoRowSelectedAndALongListKeepsTheFullPanel) {
    Start();
    Control::SetInputType(InputType::UIJoystick);
    UIUpgrades* page = BuildPage();
    // Only the number of rows matters here, so one upgrade stands in the list seven times.
    std::vector<IUpgrade*> many(7, &capacity);
    GlobalUpgradesController::OpenUpgradesPage(many);
    Step(40);
    const std::vector<UpgradeUIPanel*> rows = page->Helper()->Rows();
    ASSERT_EQ(rows.size(), 7u);
    for (UpgradeUIPanel* row : rows) EXPECT_FALSE(row->IsSelected());
    // Each row takes 220 with its spacing, as in the list of four. Seven need 1540, more than the
    // 1200 of the viewport, so the panel keeps its height and the content grows instead.
    EXPECT_FLOAT_EQ(page->panelRectTransform->sizeDelta().y, 1400.0f) << "1540 of rows scroll in the viewport";
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*page->contentTransform->gameObject())->sizeDelta().y, 1540.0f);
}

}  // namespace
