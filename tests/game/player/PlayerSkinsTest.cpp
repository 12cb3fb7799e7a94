/*
 * Covers player skins from the saved selection to the model on the player, along with the step
 * volume and the wake-up animation shown once. The fixture puts a small skin database into the
 * skins controller while a world loads, so skins and their models have to be set before
 * LoadWorld(). Tests then unlock and select by id and compare the save record, the raised events
 * and the player's graphics component. RestartGame() followed by another load shows what the save
 * keeps. The wake-up tests build on the same fixture and add the component that plays the
 * animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "game/control/Control.h"
#include "game/core/rewards/RewardsHolder.h"
#include "game/core/save/SaveController.h"
#include "game/core/save/SimpleBoolSave.h"
#include "game/player/FirstAnimationEnabler.h"
#include "game/player/PlayerGraphics.h"
#include "game/player/PlayerSkinReward.h"
#include "game/player/PlayerSkinsController.h"
#include "game/player/PlayerSkinsDatabase.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using Veltrane::FirstAnimationEnabler;
using Veltrane::PlayerGraphics;
using Veltrane::PlayerSkinData;
using Veltrane::PlayerSkinsController;
using Veltrane::PlayerSkinsDatabase;

// A plain model: an animator and the graphics component, nothing else.
void BuildPlainModel(engine::GameObject& root) {
    // The graphics component is told which animator to use; the model has no interaction data of
    // its own, which a later test relies on.
    auto* graphics = root.AddComponent<PlayerGraphics>();
    graphics->animator = root.AddComponent<engine::Animator>();
}

class PlayerSkinsTest : public testing_support::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        UseSkins({"first", "second", "third"});
    }

    // Replaces the skin list and the hook that adds the controllers. The hook runs during a load
    // and reads `withDatabase` only then, so a change to either takes effect with the next
    // LoadWorld(). The null given to each skin means it has no model of its own.
    void UseSkins(const std::vector<std::string>& ids) {
        database.skins.clear();
        for (const std::string& id : ids) database.skins.emplace_back(id, nullptr);
        addControllers = [this](engine::GameObject& holder) {
            AddAllControllers(holder);
            holder.GetComponent<PlayerSkinsController>()->database = withDatabase ? &database : nullptr;
        };
    }

    std::string Selected() const {
        const auto* global = PlayerSkinsController::save.get();
        // The fallback text tells a missing record apart from a record with an empty id.
        return global != nullptr ? global->SelectedSkinID : "<no record>";
    }

    // Called after LoadWorld(), so the automatic unlock and selection of the first skin are not in
    // the lists.
    void Listen() {
        PlayerSkinsController::SkinUnlocked.Add([this](PlayerSkinData* skin) { unlocked.push_back(skin->id); });
        PlayerSkinsController::SkinSelected.Add([this](PlayerSkinData* skin) { selected.push_back(skin->id); });
    }

    // Belongs to the test and not to the game, so it outlives RestartGame() and can be changed
    // between two starts.
    PlayerSkinsDatabase database{"Test Skins"};
    bool withDatabase = true;
    std::vector<std::string> unlocked;
    std::vector<std::string> selected;
};

TEST_F(PlayerSkinsTest, AFreshSaveUnlocksAndSelectsTheFirstSkinAndThePlayerWearsIt) {
    LoadWorld();
    EXPECT_EQ(Selected(), "first");
    EXPECT_TRUE(PlayerSkinsController::IsSkinUnlocked("first"));
    EXPECT_FALSE(PlayerSkinsController::IsSkinUnlocked("second"));
    EXPECT_EQ(PlayerSkinsController::GetActiveSkin()->id, "first");
    ASSERT_NE(Player().PlayerGraphics(), nullptr) << "a skin without its own model keeps the template's";
    // The model and the player have to refer to each other, also when the model came with the
    // template.
    EXPECT_EQ(Player().PlayerGraphics()->Player(), &Player());
    EXPECT_GE(LogIndex("[PlayerBehavior]: wears the skin 'first'"), 0);
}

TEST_F(PlayerSkinsTest, SelectionAndUnlocksFollowTheRulesAndSurviveARestart) {
    LoadWorld();
    Listen();

    // "second" exists but is locked, "nobody" does not exist; both leave the selection alone and
    // raise no event.
    PlayerSkinsController::SelectSkin("second");
    PlayerSkinsController::SelectSkin("nobody");
    EXPECT_EQ(Selected(), "first") << "a locked or unknown skin is not selected";
    EXPECT_TRUE(selected.empty());

    // Unlocking with false opens the skin without wearing it, so the selection stays on "first".
    PlayerSkinsController::UnlockSkin("second", false);
    PlayerSkinsController::UnlockSkin("nobody", true);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"second"}));
    EXPECT_EQ(Selected(), "first");

    // The skin is already open, so this call only selects it: one more entry in `selected`, none
    // in `unlocked`.
    PlayerSkinsController::UnlockSkin("second", true);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"second"})) << "an unlocked skin raises no second unlock";
    EXPECT_EQ(selected, (std::vector<std::string>{"second"}));
    EXPECT_EQ(Selected(), "second");

    RestartGame();
    LoadWorld();
    EXPECT_EQ(Selected(), "second");
    EXPECT_TRUE(PlayerSkinsController::IsSkinUnlocked("first"));
    EXPECT_TRUE(PlayerSkinsController::IsSkinUnlocked("second"));
    EXPECT_FALSE(PlayerSkinsController::IsSkinUnlocked("third"));
    EXPECT_GE(LogIndex("[PlayerBehavior]: wears the skin 'second'"), 0);
}

TEST_F(PlayerSkinsTest, AStoredSelectionThatNoLongerExistsFallsBackToTheFirstSkin) {
    LoadWorld();
    // Puts "third" into the save as the selection, so that the shorter list below no longer knows
    // the stored id.
    PlayerSkinsController::UnlockSkin("third", true);
    RestartGame();
    UseSkins({"first", "second"});
    LoadWorld();
    EXPECT_EQ(PlayerSkinsController::GetActiveSkin()->id, "first");
    // The fallback is written to the record too, not just returned by GetActiveSkin().
    EXPECT_EQ(Selected(), "first");
}

TEST_F(PlayerSkinsTest, WithoutDatabaseOrSkinsThereIsNoActiveSkinAndThePlayerStillStarts) {
    for (bool hasDatabase : {false, true}) {
        SCOPED_TRACE(hasDatabase ? "empty database" : "no database");
        // Both passes use an empty list; they differ in whether the controller gets a database at
        // all, and each has its own error line.
        withDatabase = hasDatabase;
        UseSkins({});
        LoadWorld();
        EXPECT_GE(
            LogIndex(hasDatabase ? PlayerSkinsController::kNoSkinsError : PlayerSkinsController::kNoDatabaseError), 0);
        EXPECT_EQ(PlayerSkinsController::GetActiveSkin(), nullptr);
        EXPECT_EQ(PlayerSkinsController::ActivateDefaultSkin(), nullptr);
        EXPECT_FALSE(PlayerSkinsController::IsSkinUnlocked("first"));
        // With nothing to unlock this has to do no harm: the player is still initialised and wears
        // no skin.
        PlayerSkinsController::UnlockSkin("first", true);
        EXPECT_TRUE(Player().IsInitialised());
        EXPECT_EQ(LogIndex("wears the skin"), -1);
        // Clears the pass away, so the second one starts a fresh game with its own log.
        RestartGame();
    }
}

TEST_F(PlayerSkinsTest, ASelectedSkinWithItsOwnModelReplacesTheModelOnce) {
    engine::ObjectTemplate model("Plain Model", &BuildPlainModel);
    // The pointer goes in before the load; the template itself lives in this test and has to
    // outlast the skin's use of it.
    database.skins[1].prefab = &model;
    LoadWorld();
    // A Ref turns false once its object is destroyed, where a plain pointer could not tell.
    engine::Ref<PlayerGraphics> old = Player().PlayerGraphics();

    PlayerSkinsController::UnlockSkin("second", true);
    // The swap is looked at one frame later, when the old model is gone.
    Frames(1);
    PlayerGraphics* worn = Player().PlayerGraphics();
    ASSERT_NE(worn, nullptr);
    EXPECT_FALSE(old) << "the template's model is destroyed";
    EXPECT_EQ(worn->Player(), &Player());
    EXPECT_EQ(worn->transform()->parent(), Player().transform());
    EXPECT_EQ(Player().GraphicsHolder().ShownTemplate(), &model);
    // The work the player knows stays with the player, whatever it wears.
    const auto& chopping = worn->GetInteractionData(Veltrane::InteractionAnimationType::Chopping);
    EXPECT_EQ(chopping.animationType, Veltrane::InteractionAnimationType::Chopping);
    EXPECT_NE(chopping.interactionIcon.get(), nullptr);
    EXPECT_EQ(worn->GetInteractionData(Veltrane::InteractionAnimationType::Shaking).animationType,
              Veltrane::InteractionAnimationType::Default)
        << "bare-handed work has no data of its own";

    PlayerSkinsController::SelectSkin("second");
    Frames(1);
    // Comparing the pointers shows that the same object is still in place, not an equal copy built
    // again.
    EXPECT_EQ(Player().PlayerGraphics(), worn) << "the model shown is not rebuilt";
}

TEST_F(PlayerSkinsTest, AWornSkinWithItsOwnModelReplacesTheTemplatesModelFromTheStart) {
    engine::ObjectTemplate model("Plain Model", &BuildPlainModel);
    // The first skin is the one a fresh save selects, so its model is due during the load without
    // any call from the test.
    database.skins[0].prefab = &model;
    LoadWorld();
    PlayerGraphics* worn = Player().PlayerGraphics();
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(Player().GraphicsHolder().ShownTemplate(), &model);
    EXPECT_EQ(worn->Player(), &Player());
    // Exactly one graphics component may remain below the player, or two models would be shown at
    // once.
    EXPECT_EQ(Player().gameObject()->GetComponentsInChildren<PlayerGraphics>(true).size(), 1u)
        << "the template's model does not stay beside the skin's";
}

TEST_F(PlayerSkinsTest, ASkinRewardUnlocksAndSelectsItsSkinAndItsOfferGoesAway) {
    LoadWorld();
    engine::GameObject* offer = engine::GameObject::Create("Offer");
    auto* reward = offer->AddComponent<Veltrane::PlayerSkinReward>();
    // Both fields are filled in before InitialiseComponents(), where the holder sets up the
    // rewards on its object.
    reward->skinID = "third";
    reward->disableIfSkinIsUnlocked = true;
    auto* holder = offer->AddComponent<Veltrane::RewardsHolder>();
    int received = 0;
    holder->RewardReceived().Add([&] { ++received; });
    holder->InitialiseComponents();
    // "third" is still locked, so the offer has to stay visible at first.
    EXPECT_FALSE(reward->CheckDisableState());

    // One call leads through the whole chain: the reward unlocks and selects the skin, the event
    // is raised once, and the offer then hides itself.
    holder->ApplyRewards();
    EXPECT_EQ(received, 1);
    EXPECT_EQ(Selected(), "third");
    EXPECT_TRUE(reward->CheckDisableState());
    EXPECT_FALSE(offer->activeSelf()) << "the offer hides once its skin is unlocked";
}

TEST(PlayerStepVolumeTest, FollowsTheMovementMultiplierAboveTheThreshold) {
    struct Case {
        float multiplier;
        float minSpeed;
        float volume;  // negative: no step
    };
    // The volume runs from 0.4 at the threshold to 0.7 at a multiplier of 1: 0.6 over 0.2 gives
    // 0.4 + 0.4 / 0.8 * 0.3 = 0.55. Multipliers above 1 stay at 0.7. A threshold of 1 leaves no
    // span to divide by, and the result is then the minimum of 0.4.
    const Case cases[] = {
        {0.6f, 0.2f, 0.55f}, {0.1f, 0.2f, -1.0f}, {0.2f, 0.2f, 0.4f},  {1.0f, 0.2f, 0.7f},
        {1.5f, 0.2f, 0.7f},  {1.0f, 1.0f, 0.4f},  {0.9f, 1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("multiplier " + std::to_string(c.multiplier) + ", threshold " + std::to_string(c.minSpeed));
        const float volume = PlayerGraphics::StepVolume(c.multiplier, c.minSpeed, 0.4f, 0.7f);
        // A negative result only means that no step sounds, so its exact value is not compared.
        if (c.volume < 0.0f)
            EXPECT_LT(volume, 0.0f);
        else
            EXPECT_NEAR(volume, c.volume, 1e-5f);
    }
}

class FirstAnimationTest : public PlayerSkinsTest {
protected:
    void LoadWorldWithEnabler() {
        LoadWorld([](content::WorldBuilder& world) {
            // The id is set right after the component is added and before the first frame runs, as
            // it becomes part of the save key.
            engine::GameObject::Create("First Animation", world.Root().transform())
                ->AddComponent<FirstAnimationEnabler>()
                ->id = "a";
        });
        // Lets the component start and trigger the animation before a test looks.
        Frames(2);
    }
    static bool Played() {
        // The key is "FirstAnimation" followed by the id "a"; a missing record counts as not
        // played.
        auto* flag = Veltrane::SaveController::GetSaveObject<Veltrane::SimpleBoolSave>("FirstAnimationa");
        return flag != nullptr && flag->Value();
    }
    static bool MovementActive() {
        const Veltrane::IControlBehavior* control = Veltrane::Control::CurrentControl();
        // Having no control at all counts as inactive too, so a true result proves that a control
        // exists and accepts movement.
        return control != nullptr && control->IsMovementControlActive();
    }
    bool WakingUp() const {
        // The animator state has the same name as the trigger that leads into it.
        return Player().PlayerGraphics()->Animator()->IsInState(0, PlayerGraphics::kWakeUpTrigger);
    }
};

TEST_F(FirstAnimationTest, WakesThePlayerOnceHoldingMovementForThreeSeconds) {
    UseKeyboard();
    LoadWorldWithEnabler();
    // The flag is already set while the animation still plays, so it marks the start and not the
    // end.
    EXPECT_TRUE(Played());
    EXPECT_TRUE(WakingUp());
    EXPECT_GE(LogIndex("[PlayerGraphics]: the player wakes up"), 0);
    EXPECT_FALSE(MovementActive());
    // The two samples lie on either side of the three seconds: about 2.8 s is still blocked, about
    // 3.1 s is free again.
    RunSeconds(2.8f);
    EXPECT_FALSE(MovementActive());
    RunSeconds(0.3f);
    EXPECT_TRUE(MovementActive());
    EXPECT_FALSE(WakingUp()) << "the model is back to idle";

    // The save outlives the restart, so the same id finds its flag set and the player starts
    // without waking up.
    RestartGame();
    LoadWorldWithEnabler();
    EXPECT_FALSE(WakingUp()) << "once per id for the life of the save";
}

TEST_F(FirstAnimationTest, IsSkippedWithoutAPlayer) {
    // No world is loaded, so there is no player to wake. The flag must stay unset, or the
    // animation would be used up without having been seen.
    engine::GameObject* object = engine::GameObject::Create("First Animation");
    object->AddComponent<FirstAnimationEnabler>()->id = "a";
    Frames(2);
    EXPECT_FALSE(Played()) << "kept for a start that has a player";
    EXPECT_EQ(LogIndex("the player wakes up"), -1);
}

}  // namespace
