// Chests: unlocking by type, opening on the first hit, the thrown content and
// the saved opened state.

#include <gtest/gtest.h>

#include <vector>

#include "content/worlds/elements/ChestBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/chests/AnimatorEventListener.h"
#include "game/chests/ChestBehavior.h"
#include "game/chests/ChestUIBehavior.h"
#include "game/tutorial/GamepadIndicatorUI.h"
#include "tests/game/chests/ChestsFixture.h"

using namespace Veltrane;
using engine::Vector3;

namespace {

// Counts how often the chest made by MakeChest raises its opened and unlocked events, so a test
// can tell a repeated event from a state that merely stayed set.
class ChestBehaviorTest : public ChestsFixture {
protected:
    // Builds a chest from the shared template and leaves Initialise to the test, because the
    // record passed there decides whether the chest starts shut or already opened.
    ChestBehavior* MakeChest(ChestBehavior::UnlockType type, ResourcesList content, int single,
                             CurrencyPrice price = {}) {
        engine::GameObject* object =
            content::ChestBuilder::Template().Instantiate(Vector3{0, 0, 0}, engine::Quaternion::identity());
        auto* chest = object->GetComponent<ChestBehavior>();
        chest->SetDrop(std::move(content), single);
        chest->SetUnlockType(type, price);
        // The handlers are added before Initialise because that call can itself raise either
        // event: an unlocked chest reports its unlocking there, and one saved as opened reports
        // its opening.
        chest->ChestOpened.Add([this](ChestBehavior&) { ++opened; });
        chest->ChestUnlocked.Add([this](ChestBehavior&) { ++unlocked; });
        return chest;
    }
    static void Hit(ChestBehavior& chest, IHitter* hitter = nullptr) { chest.GetHit({0, 0, -2}, true, hitter); }
    static std::string LidState(const ChestBehavior& chest) { return chest.animatorRef->currentStateName(); }

    int opened = 0;
    int unlocked = 0;
};

TEST_F(ChestBehaviorTest, AnUnlockedChestOpensOnTheFirstHitThrowsItsContentAndShrinksAway) {
    ChestBehavior* chest =
        MakeChest(ChestBehavior::UnlockType::Unlocked, {{CurrencyType::Wood, 10}, {CurrencyType::Stone, 2}}, 3);
    // The test keeps its own handle on the record, so it can see below that opening the chest also
    // marks the saved state.
    SaveRecord<ChestSave> save("chest_a");
    chest->Initialise(save);
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(chest->IsActive());
    EXPECT_EQ(LidState(*chest), ChestBehavior::kSpawnState);

    Hit(*chest);
    EXPECT_TRUE(chest->IsOpened());
    EXPECT_FALSE(chest->IsActive());
    EXPECT_TRUE(save->IsOpened);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(LidState(*chest), ChestBehavior::kOpenState);
    // Ten wood in single values of 3 makes three pieces, 3, 3 and 4, the last one taking the rest.
    // Two stone is below one single value and stays a single piece of 2.
    EXPECT_EQ(DropsOut(CurrencyType::Wood), (std::vector<std::int32_t>{3, 3, 4}));
    EXPECT_EQ(DropsOut(CurrencyType::Stone), (std::vector<std::int32_t>{2})) << "less than one single value";

    Hit(*chest);
    EXPECT_EQ(DropsOut(CurrencyType::Wood).size(), 3u) << "an open chest gives nothing more";
    EXPECT_EQ(opened, 1);

    // The reference turns false once the object is destroyed, while the plain chest pointer can't
    // tell. It has to be taken now, while the chest still exists.
    engine::Ref<engine::GameObject> object = chest->gameObject();
    Run(content::ChestBuilder::kOpenParticleSeconds + 0.05f);
    EXPECT_TRUE(chest->openParticleSystem->isPlaying()) << "the open clip's event plays the particle";
    Run(ChestBehavior::kDisableDelay + ChestBehavior::kDisableDuration);
    EXPECT_FALSE(object) << "shrunk away and destroyed";
}

TEST_F(ChestBehaviorTest, AChestSavedAsOpenedHidesAtOnceWithoutItsSpawnAnimation) {
    // The record is marked before Initialise reads it, as if an earlier session had opened the
    // chest.
    SaveRecord<ChestSave> save("chest_a");
    save->IsOpened = true;
    ChestBehavior* chest = MakeChest(ChestBehavior::UnlockType::Unlocked, {{CurrencyType::Wood, 4}}, 1);
    chest->Initialise(save);
    // The opened event is still raised, so listeners learn of the state, but no unlocking is
    // reported and the object is switched off within the call.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(unlocked, 0);
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    EXPECT_NE(LidState(*chest), ChestBehavior::kSpawnState);

    // The second record is a shut one, so a repeated set-up that took effect would bring the chest
    // back or raise a further event.
    chest->Initialise(SaveRecord<ChestSave>("chest_b"));
    EXPECT_EQ(opened, 1) << "a second call does nothing";
}

TEST_F(ChestBehaviorTest, APurchaseChestOpensOnlyOncePaidAndItsCanvasShowsThePriceWhileThePlayerIsNear) {
    ChestBehavior* chest = MakeChest(ChestBehavior::UnlockType::Purchase, {{CurrencyType::Wood, 2}}, 1,
                                     CurrencyPrice(CurrencyType::Coins, 5));
    chest->Initialise(SaveRecord<ChestSave>("chest_a"));
    ChestUIBehavior* ui = chest->chestUI.get();
    // The prompt is set up before the player comes near, so that it is there to receive the canvas
    // when that shows itself.
    engine::GameObject* promptObject = engine::GameObject::Create("Gamepad Prompt");
    GamepadIndicatorUI* prompt = promptObject->AddComponent<GamepadIndicatorUI>();
    prompt->descriptionText = promptObject->AddComponent<engine::Text>();
    prompt->Init();
    EXPECT_EQ(ui->priceText->text(), "<sprite name=Coins>5");
    EXPECT_FALSE(ui->IsShown());

    Hit(*chest);
    EXPECT_FALSE(chest->IsOpened()) << "locked";

    // Two units from the chest counts as near. The distance check runs with the frames, so a short
    // run is needed before the toggle, the animator flag and the canvas follow.
    player->transform()->setPosition({2, 0, 0});
    Run(0.1f);
    EXPECT_TRUE(chest->IsDistanceToggleInCloseMode());
    EXPECT_TRUE(chest->animatorRef->GetBool(ChestBehavior::kIsPlayerNearParameter));
    EXPECT_TRUE(ui->IsShown());
    // This has to stop the test on failure, since the selected interaction is dereferenced two
    // checks further on.
    ASSERT_EQ(prompt->InteractionsCount(), 1);
    EXPECT_EQ(prompt->SelectedInteraction(), ui) << "the gamepad prompt offers the shown canvas";
    EXPECT_EQ(prompt->SelectedInteraction()->Description(), "Open Chest");

    // One coin short: the purchase has to fail as a whole, with the chest still locked and the 4
    // coins untouched.
    CurrenciesController::Set(CurrencyType::Coins, 4);
    ui->Interact();
    EXPECT_FALSE(chest->IsUnlocked()) << "4 coins do not pay 5";
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 4);

    // 7 coins less the price of 5 leaves the 2 checked below.
    CurrenciesController::Set(CurrencyType::Coins, 7);
    ui->Interact();
    EXPECT_TRUE(chest->IsUnlocked());
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 2);
    Run(ChestUIBehavior::kFadeDuration + 0.05f);
    EXPECT_FALSE(ui->IsShown()) << "faded out once unlocked";
    EXPECT_EQ(prompt->InteractionsCount(), 0) << "and off the gamepad prompt";

    Hit(*chest);
    EXPECT_TRUE(chest->IsOpened());
    EXPECT_EQ(DropsOut(CurrencyType::Wood), (std::vector<std::int32_t>{1, 1}));
}

TEST_F(ChestBehaviorTest, TheAdButtonUnlocksWithItsWarningAndAnUnlockedChestShowsNoCanvas) {
    engine::LogCapture log(false);
    ChestBehavior* ad = MakeChest(ChestBehavior::UnlockType::Ad, {{CurrencyType::Wood, 1}}, 1);
    ad->Initialise(SaveRecord<ChestSave>("chest_ad"));
    ChestBehavior* open = MakeChest(ChestBehavior::UnlockType::Unlocked, {{CurrencyType::Wood, 1}}, 1);
    // The second chest stands one unit aside, so the player placed at (1, 0, 0) is near both at
    // once. The hidden canvas of the unlocked one is then due to its state and not to the
    // distance.
    open->transform()->setPosition({0, 0, 1});
    open->Initialise(SaveRecord<ChestSave>("chest_open"));

    player->transform()->setPosition({1, 0, 0});
    Run(0.1f);
    EXPECT_TRUE(ad->chestUI->IsShown());
    EXPECT_FALSE(ad->chestUI->purchaseButton->gameObject()->activeSelf());
    EXPECT_FALSE(open->chestUI->IsShown());
    EXPECT_TRUE(open->IsDistanceToggleInCloseMode());

    ad->chestUI->Interact();
    EXPECT_TRUE(ad->IsUnlocked());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, ChestUIBehavior::kMonetizationMissingWarning));
    // The count of one warning covers both presses: the first one unlocks and warns, the second
    // finds the chest unlocked and does nothing.
    ad->chestUI->Interact();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "an unlocked chest ignores the button";
}

// A hitter that picks automatically receives the pieces without the player walking up to them. The
// first wait ends after the landing but inside the pick delay, so nothing may have arrived yet;
// the second covers the rest of the delay and the flight.
TEST_F(ChestBehaviorTest, AnAutoPickingHitterGetsEveryPieceHalfASecondAfterTheyLand) {
    ChestBehavior* chest = MakeChest(ChestBehavior::UnlockType::Unlocked, {{CurrencyType::Wood, 7}}, 2);
    chest->Initialise(SaveRecord<ChestSave>("chest_a"));
    ChestsHitter* worker = Hitter({0, 0, -2}, true);
    Hit(*chest, worker);
    Run(ResourceDropBehavior::kThrowDuration + 0.3f);
    EXPECT_TRUE(worker->taken.empty());
    Run(ChestBehavior::kAutoPickDelay + ResourceDropBehavior::kPickFlightDuration);
    // Sorted so that the check holds in whatever order the pieces arrive. Seven by 2 splits into
    // 2, 2 and 3.
    std::sort(worker->taken.begin(), worker->taken.end());
    EXPECT_EQ(worker->taken, (std::vector<std::int32_t>{2, 2, 3}));
}

TEST_F(ChestBehaviorTest, TheContentSplitsIntoSingleValuesWithTheRestOnTheLastAndASingleValueBelowOneCountsAsOne) {
    struct Case {
        std::int32_t amount;
        int single;
        std::vector<std::int32_t> pieces;
    };
    // The number of pieces is the amount divided by the single value, rounded down, but at least
    // one. So 8 by 3 gives two pieces, 3 and 5, not three, and an amount of 0 still gives one
    // piece of 0. Single values of 0 and -4 both count as 1.
    const Case cases[] = {
        {10, 3, {3, 3, 4}}, {2, 3, {2}},     {9, 3, {3, 3, 3}}, {8, 3, {3, 5}},
        {3, 0, {1, 1, 1}},  {2, -4, {1, 1}}, {0, 1, {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChestBehavior::SplitDrop(c.amount, c.single), c.pieces) << c.amount << " by " << c.single;
    // An amount beyond the piece budget (a chest's content can come from a
    // settings file) is thrown in larger drops, never in more of them.
    const std::vector<std::int32_t> many = ChestBehavior::SplitDrop(1000, 3);
    // 1000 by 3 would be 333 pieces. The budget of 50 raises the single value to 1000 / 50 = 20
    // instead. The largest 32-bit amount by 1 has to stay within the same budget.
    EXPECT_EQ(many.size(), 50u);
    EXPECT_EQ(many.front(), 20);
    EXPECT_EQ(ChestBehavior::SplitDrop(2147483647, 1).size(), 50u);
}

// Opening marks the record, so content that failed to drop at that moment would be lost to the
// player for good. A single value of 0 counts as 1, which gives three pieces of 1.
TEST_F(ChestBehaviorTest, AChestWithASingleValueOfZeroStillThrowsItsContentOnceSavedAsOpened) {
    ChestBehavior* chest = MakeChest(ChestBehavior::UnlockType::Unlocked, {{CurrencyType::Stone, 3}}, 0);
    SaveRecord<ChestSave> save("chest_zero");
    chest->Initialise(save);
    Hit(*chest);
    EXPECT_TRUE(save->IsOpened);
    EXPECT_EQ(DropsOut(CurrencyType::Stone), (std::vector<std::int32_t>{1, 1, 1}));
}

// Initialise isn't called here: the listener already knows the chest's operations once the
// template is instantiated. The unknown name logs one error, the empty name logs none, and a known
// operation still works afterwards.
TEST_F(ChestBehaviorTest, AnAnimationEventNamingAnOperationTheChestLacksIsToldAndIgnored) {
    engine::LogCapture log(false);
    ChestBehavior* chest = MakeChest(ChestBehavior::UnlockType::Unlocked, {}, 1);
    auto* listener = chest->animatorRef->GetComponent<AnimatorEventListener>();
    EXPECT_TRUE(listener->IsCached(ChestBehavior::kOpenParticleOperation));
    listener->OnEvent("Explode");
    listener->OnEvent("");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Class (ChestBehavior) doesn't have the implemented method Explode or has an "
                             "incorrect access level"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    listener->OnEvent(ChestBehavior::kOpenParticleOperation);
    EXPECT_TRUE(chest->openParticleSystem->isPlaying());
}

}  // namespace
