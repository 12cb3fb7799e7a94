// The in-game page's inventory counter: load and capacity, the red dot and
// "FULL!", and the player it follows across a world change.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerBehavior.h"
#include "game/world/WorldController.h"
#include "tests/game/pages/PagesFixture.h"

using namespace Veltrane;

namespace {

class UIGameTest : public PagesFixture {
protected:
    // The game must be loaded first, because the counter's parts are hung under the live page.
    // Binding comes last, once the page has its text, dot and shine, so that the first drawing
    // already reaches them.
    void Start() {
        LoadGameAndWorld();
        UIGame& game = Game();
        capacityText = engine::GameObject::Create("Capacity", game.transform())->AddComponent<engine::Text>();
        engine::GameObject* dot = engine::GameObject::Create("Red Dot", game.transform());
        redDot = engine::RectTransform::Of(*dot);
        // The dot starts at scale 0, hidden, so any size read later comes from the page.
        dot->transform()->setLocalScale({0.0f, 0.0f, 0.0f});
        shine = engine::GameObject::Create("Shine", game.transform())->AddComponent<engine::Image>();
        // The shine starts fully transparent, which lets the alpha values below be worked out from
        // 0.
        shine->setColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        game.inventoryCapacityText = capacityText;
        game.inventoryRedDot = redDot;
        game.inventoryShine = shine;
        game.BindToCurrentPlayer();
    }

    float DotScale() const { return redDot->transform()->localScale().x; }

    engine::Text* capacityText = nullptr;
    engine::RectTransform* redDot = nullptr;
    engine::Image* shine = nullptr;
};

TEST_F(UIGameTest, TheCounterShowsTheLoadAndFullWithTheRedDot) {
    Start();
    EXPECT_EQ(capacityText->text(), "0/20");
    CurrenciesController::Add(CurrencyType::Wood, 7);
    CurrenciesController::Add(CurrencyType::Coins, 50);
    EXPECT_EQ(capacityText->text(), "7/20") << "money is not carried";

    // 7 wood and 13 stone make 20, exactly the capacity, and that already counts as full.
    CurrenciesController::Add(CurrencyType::Stone, 13);
    EXPECT_EQ(capacityText->text(), "FULL!");
    // The dot is still growing after 0.1 s and has reached full size by 0.25 s.
    RunSeconds(0.1f);
    EXPECT_GT(DotScale(), 0.0f);
    EXPECT_LT(DotScale(), 1.0f);
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(DotScale(), 1.0f);
    EXPECT_TRUE(Game().IsShineRunning());
    RunSeconds(1.0f);
    // The shine has run for 0.25 + 1 s by now, and 1.25 * 0.5 = 0.625.
    EXPECT_NEAR(shine->color().a, 0.625f, 0.03f) << "0.5 a second";
    RunSeconds(2.0f);
    // After 3.25 s the alpha has travelled 1.625: up to 1, then 0.625 back down, which leaves
    // 0.375.
    EXPECT_NEAR(shine->color().a, 0.375f, 0.03f) << "up to 1, then back down";

    // The load falls to 7 + 10 = 17, so the number returns and the dot shrinks away.
    CurrenciesController::Substract(CurrencyType::Stone, 3);
    EXPECT_EQ(capacityText->text(), "17/20");
    RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(DotScale(), 0.0f);
}

TEST_F(UIGameTest, AfterAWorldChangeTheCounterFollowsTheNewPlayer) {
    Start();
    CurrenciesController::Add(CurrencyType::Wood, 20);
    ASSERT_EQ(capacityText->text(), "FULL!");
    // A Ref tests false once its object is destroyed, which is how the check below sees that the
    // old player has gone.
    engine::Ref<PlayerBehavior> oldPlayer = WorldController::playerBehavior;

    SwitchTo(kWorldB);
    ASSERT_TRUE(Game().IsPageDisplayed()) << "the page stayed up";
    EXPECT_FALSE(oldPlayer) << "the old player is gone";
    ASSERT_NE(Game().BoundPlayer(), nullptr);
    EXPECT_EQ(Game().BoundPlayer(), WorldController::playerBehavior.get());
    // The 20 wood are kept across the change, so the counter is full again for the new player
    // without any new pickup.
    EXPECT_EQ(capacityText->text(), "FULL!");
    RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(DotScale(), 1.0f);

    CurrenciesController::Substract(CurrencyType::Wood, 5);
    EXPECT_EQ(capacityText->text(), "15/20") << "the new player's inventory is listened to";
    RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(DotScale(), 0.0f);
}

TEST_F(UIGameTest, TheInventoryButtonOpensThePageAndHandsItTheTutorial) {
    Start();
    engine::GameObject* tutorial = engine::GameObject::Create("Tutorial", Game().transform());
    Game().inventoryTutorial = tutorial;
    Inventory().tutorialObject = engine::GameObject::Create("Sell Tutorial", Inventory().transform());
    // Switched off beforehand, so finding it active later shows that the button press turned it
    // on.
    Inventory().tutorialObject->SetActive(false);
    Game().SetInventoryTutorialState(true);

    Game().OnInventoryButtonClicked();
    EXPECT_TRUE(Inventory().IsPageDisplayed());
    EXPECT_TRUE(Inventory().tutorialObject->activeSelf());
    // The hint moves from one page to the other, so the in-game one must be off once the inventory
    // page shows its own.
    EXPECT_FALSE(tutorial->activeSelf());
}

}  // namespace
