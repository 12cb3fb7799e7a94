// The pause page: the game stands still while it is open, each entry's
// effect and what a later run reads back, and the gamepad's selection.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/control/Control.h"
#include "game/control/UIGamepadButton.h"
#include "game/core/audio/AudioClips.h"
#include "game/core/audio/AudioController.h"
#include "game/core/haptic/Haptic.h"
#include "game/core/save/SaveController.h"
#include "game/pages/PauseExitItem.h"
#include "game/pages/PauseQuitItem.h"
#include "game/pages/PauseSoundItem.h"
#include "game/pages/PauseVibrationItem.h"
#include "game/pages/UIMainMenu.h"
#include "tests/game/pages/PagesFixture.h"

using namespace Veltrane;

namespace {

class UIPauseTest : public PagesFixture {
protected:
    static UIPause& Pause() { return *UIController::GetPage<UIPause>(); }

    template <class Item>
    static Item* AddItem() {
        engine::GameObject* object = engine::GameObject::Create("Item", Pause().transform());
        engine::RectTransform::Of(*object)->setSizeDelta({600.0f, 150.0f});
        auto* item = object->AddComponent<Item>();
        item->outlineImage = engine::GameObject::Create("Outline", object->transform())->AddComponent<engine::Image>();
        return item;
    }

    // The sound and vibration services as start-up brings them up.
    void StartServices() {
        AudioController::Initialise(&clips);
        Haptic::Initialise();
    }

    // The entries as a scene lays them out, then a frame for them to settle.
    void AddItems() {
        sound = AddItem<PauseSoundItem>();
        vibration = AddItem<PauseVibrationItem>();
        // Only sound and vibration are kept as members. The exit and quit entries may remove
        // themselves, so no pointer to them is held.
        Pause().items = {sound, vibration, AddItem<PauseExitItem>(), AddItem<PauseQuitItem>()};
        Step();
    }

    AudioClips clips{"Audio Clips"};
    PauseSoundItem* sound = nullptr;
    PauseVibrationItem* vibration = nullptr;
};

TEST_F(UIPauseTest, TheGameStandsStillWhileThePageIsOpenAndGoesOnWhenItCloses) {
    LoadGameAndWorld();
    AddItems();
    EXPECT_EQ(Pause().items.size(), 4u);
    UIController::ShowPage<UIPause>();
    EXPECT_EQ(Pause().items.size(), 2u) << "exit (no main menu) and quit took themselves away";
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Popup);
    EXPECT_TRUE(sound->IsSelected());
    // Halfway through the 0.3 s change the scale lies between 1 and 0. The change has to run on
    // real time, since a change driven by scaled time would slow itself down as the scale fell.
    RunSeconds(0.15f);
    EXPECT_GT(engine::Time::timeScale(), 0.0f);
    EXPECT_LT(engine::Time::timeScale(), 1.0f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "0.3 s of real time";

    Pause().OnCloseButtonClicked();
    // Closing takes the same 0.3 s of real time, with a little to spare, even though the game's
    // own clock starts from a standstill.
    RunSeconds(0.35f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Pause().IsPageDisplayed());
    EXPECT_FALSE(sound->IsSelected());
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::Game);
}

TEST_F(UIPauseTest, EachSettingEntrySwitchesItsSettingAndALaterRunReadsItBack) {
    StartServices();
    // Set by hand so that the test starts from a known state, whatever the default is.
    Haptic::SetIsActive(true);
    LoadGameAndWorld();
    AddItems();
    ASSERT_TRUE(sound->IsActive());
    ASSERT_TRUE(vibration->IsActive());

    sound->Click();
    EXPECT_FALSE(sound->IsActive());
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Sound), 0.0f);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Music), 0.0f) << "music goes with the sound";
    vibration->Click();
    EXPECT_FALSE(vibration->IsActive());
    EXPECT_FALSE(Haptic::IsActive());

    RestartGame();
    StartServices();
    LoadGameAndWorld();
    // The two item pointers still refer to the run before, so they must be filled again before
    // they are read.
    AddItems();
    EXPECT_FALSE(sound->IsActive()) << "read from the stored volume";
    EXPECT_FALSE(vibration->IsActive());
    // Nothing set the vibration in this run, so the value can only have come from the save.
    EXPECT_FALSE(Haptic::IsActive());

    sound->Click();
    vibration->Click();
    // Switching the entry back on restores both volumes to full, not just the one for sounds.
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Sound), 1.0f);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
    EXPECT_TRUE(Haptic::IsActive());
}

TEST_F(UIPauseTest, WithAMainMenuTheExitEntryStaysAndLeadsToIt) {
    gameData.useMainMenu = true;
    LoadGame();
    // Loading the game only leads to the main menu here, so the world has to be loaded in a step
    // of its own.
    GameController::LoadCurrentWorld();
    RunSeconds(1.0f);
    ASSERT_TRUE(StepUntil([] { return NavMeshController::IsNavMeshCalculated(); }));
    auto* exit = AddItem<PauseExitItem>();
    Pause().items = {exit};
    Step();
    ASSERT_TRUE(exit);
    UIController::ShowPage<UIPause>();
    // The page gets time to stop the game completely, so the exit is pressed at time scale 0 and
    // has to work without scaled time.
    RunSeconds(0.35f);
    exit->Click();
    RunSeconds(2.0f);
    EXPECT_FALSE(Pause().IsPageDisplayed());
    EXPECT_FALSE(Game().IsPageDisplayed());
    EXPECT_TRUE(UIController::GetPage<UIMainMenu>()->IsPageDisplayed());
    // Leaving through the menu must also undo the pause, or the menu and the next world would
    // stand still.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(UIPauseTest, TheGamepadSelectionStopsAtTheFirstAndLastEntry) {
    StartServices();
    LoadGameAndWorld();
    AddItems();
    engine::Gamepad& pad = engine::InputSystem::Current().gamepad();
    pad.setConnected(true);
    // The input type is switched before the page opens, so the outline of the first entry is there
    // from the start.
    Control::SetInputType(InputType::Gamepad);
    UIController::ShowPage<UIPause>();
    EXPECT_TRUE(sound->outlineImage->gameObject()->activeSelf()) << "the selected entry's outline";
    // One frame with the button down and one with it up. Without the second frame, two presses of
    // the same button in a row would look like one long hold.
    auto press = [&](engine::GamepadButton button) {
        pad.SetButton(button, true);
        Step();
        pad.SetButton(button, false);
        Step();
    };
    struct Case {
        engine::GamepadButton button;
        int selected;
    };
    // Only two entries are left, 0 and 1. Up at 0 stays at 0, down goes to 1, a second down stays
    // at 1, and up returns to 0, so the selection never wraps round.
    for (const Case& c : {Case{engine::GamepadButton::DpadUp, 0}, Case{engine::GamepadButton::DpadDown, 1},
                          Case{engine::GamepadButton::DpadDown, 1}, Case{engine::GamepadButton::DpadUp, 0}}) {
        press(c.button);
        EXPECT_EQ(Pause().SelectedItemId(), c.selected);
        EXPECT_EQ(sound->IsSelected(), c.selected == 0);
        EXPECT_EQ(vibration->IsSelected(), c.selected == 1);
    }
    EXPECT_TRUE(sound->outlineImage->gameObject()->activeSelf());
    EXPECT_FALSE(vibration->outlineImage->gameObject()->activeSelf());
    ASSERT_TRUE(sound->IsActive());
    // The selection is back on the sound entry, which is on, so running it has to switch the sound
    // off, just as Click does.
    press(engine::GamepadButton::South);
    EXPECT_FALSE(sound->IsActive()) << "A runs the selected entry";
}

}  // namespace
