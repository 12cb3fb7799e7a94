// The gamepad prompt: which interaction it shows, its RB and LB hints, the
// buttons that move the selection and run it, and the input type it waits for.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/control/Control.h"
#include "game/tutorial/GamepadIndicatorUI.h"
#include "tests/fixtures/EngineTest.h"

using namespace Veltrane;

namespace {

// An interaction that counts its runs. It is also a component, so a test can destroy it together
// with its game object while the prompt still lists it.
class Chest : public engine::Component, public IGamepadInteraction {
public:
    std::string description;
    int interactions = 0;
    std::function<void()> onInteract;

    std::string Description() const override { return description; }
    void Interact() override {
        // Counted before the callback, so a run that takes the chest out of the list is still
        // recorded.
        ++interactions;
        if (onInteract) onInteract();
    }
};

class GamepadIndicatorUITest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* prompt = engine::GameObject::Create("Gamepad Prompt");
        indicator = prompt->AddComponent<GamepadIndicatorUI>();
        // The text and both images are filled in between AddComponent and Init(), since
        // AddComponent offers no way to pass them.
        indicator->descriptionText =
            engine::GameObject::Create("Text", prompt->transform())->AddComponent<engine::Text>();
        indicator->rbImage = engine::GameObject::Create("RB", prompt->transform())->AddComponent<engine::Image>();
        indicator->lbImage = engine::GameObject::Create("LB", prompt->transform())->AddComponent<engine::Image>();
        indicator->Init();
        pad().setConnected(true);
        // The gamepad has to be the input type before a chest is added, because under another type
        // the prompt stays hidden.
        SwitchInput(InputType::Gamepad);
    }

    static engine::Gamepad& pad() { return engine::InputSystem::Current().gamepad(); }

    // As the input layer does when another device takes over.
    static void SwitchInput(InputType type) {
        // The stored type changes before the event goes out, so a listener that asks Control for
        // the type gets the new one.
        Control::SetInputType(type);
        Control::OnInputChanged.Invoke(type);
    }

    Chest* AddChest(const std::string& description) {
        auto* chest = engine::GameObject::Create(description)->AddComponent<Chest>();
        // Set before the chest is listed: the prompt draws the description as soon as it is added,
        // without waiting for a frame.
        chest->description = description;
        indicator->AddGamepadInteractiopPoint(chest);
        return chest;
    }

    // The buttons go down together in one frame and up in the next.
    void Press(std::initializer_list<engine::GamepadButton> buttons) {
        for (engine::GamepadButton button : buttons) pad().SetButton(button, true);
        Step();
        // The frame with the buttons up makes a second Press() of the same button count as a new
        // press.
        for (engine::GamepadButton button : buttons) pad().SetButton(button, false);
        Step();
    }

    bool Shown() const { return indicator->gameObject()->activeSelf(); }
    std::string Text() const { return indicator->descriptionText->text(); }
    // "LB RB", "RB", "LB" or "" for the hints that show.
    std::string Hints() const {
        // Looks at the images alone, so the result does not depend on whether the prompt itself is
        // showing.
        std::string hints = indicator->lbImage->enabled() ? "LB" : "";
        if (indicator->rbImage->enabled()) hints += hints.empty() ? "RB" : " RB";
        return hints;
    }

    GamepadIndicatorUI* indicator = nullptr;
};

constexpr engine::GamepadButton kY = engine::GamepadButton::North;
constexpr engine::GamepadButton kRB = engine::GamepadButton::RightShoulder;
constexpr engine::GamepadButton kLB = engine::GamepadButton::LeftShoulder;

TEST_F(GamepadIndicatorUITest, ThePromptShowsOnlyWithInteractionsListed) {
    EXPECT_EQ(GamepadIndicatorUI::Instance(), indicator);
    EXPECT_FALSE(Shown()) << "nothing listed yet";
    Chest* chest = AddChest("Open the chest");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "Open the chest");
    EXPECT_EQ(Hints(), "") << "a single interaction has nothing to switch to";
    Press({kRB});
    Press({kLB});
    EXPECT_EQ(indicator->SelectedInteractionId(), 0);
    Press({kY});
    EXPECT_EQ(chest->interactions, 1);
    // Removing the last entry leaves the selection at 0, not at -1, ready for the next one added.
    indicator->RemoveGamepadInteractiopPoint(chest);
    EXPECT_FALSE(Shown()) << "the only one taken out";
    EXPECT_EQ(indicator->SelectedInteractionId(), 0);
}

TEST_F(GamepadIndicatorUITest, RBAndLBMoveTheSelectionWithoutWrappingAndYRunsTheSelectedOne) {
    Chest* chest = AddChest("Open the chest");
    Chest* upgrade = AddChest("Upgrade the sawmill");
    Chest* storage = AddChest("Upgrade the storage");
    struct Case {
        engine::GamepadButton button;
        int selected;
        const char* text;
        const char* hints;
    };
    EXPECT_EQ(Hints(), "RB");
    // The cases run in order on one prompt, each starting from the selection the last one left: LB
    // at 0 stays at 0, RB goes to 1 and 2, RB at 2 stays at 2, LB goes back to 1. Both hints show
    // just at 1, the one place with a neighbour on either side.
    for (const Case& c : {Case{kLB, 0, "Open the chest", "RB"}, Case{kRB, 1, "Upgrade the sawmill", "LB RB"},
                          Case{kRB, 2, "Upgrade the storage", "LB"}, Case{kRB, 2, "Upgrade the storage", "LB"},
                          Case{kLB, 1, "Upgrade the sawmill", "LB RB"}}) {
        Press({c.button});
        EXPECT_EQ(indicator->SelectedInteractionId(), c.selected) << c.text;
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(Hints(), c.hints) << c.text;
    }
    Press({kY});
    EXPECT_EQ(upgrade->interactions, 1);
    EXPECT_EQ(chest->interactions + storage->interactions, 0);
    Press({kRB, kLB});
    EXPECT_EQ(indicator->SelectedInteractionId(), 1) << "both in one frame: up to 2, then back down";
}

TEST_F(GamepadIndicatorUITest, RemovingTheSelectedLastMovesTheSelectionToTheNewLast) {
    AddChest("a");
    Chest* b = AddChest("b");
    Chest* c = AddChest("c");
    Press({kRB});
    Press({kRB});
    ASSERT_EQ(indicator->SelectedInteractionId(), 2);
    // With index 2 gone the list ends at 1, so the selection is pulled back to 1, where LB is the
    // one way left to move.
    indicator->RemoveGamepadInteractiopPoint(c);
    EXPECT_EQ(indicator->SelectedInteractionId(), 1);
    EXPECT_EQ(Text(), "b");
    EXPECT_EQ(Hints(), "LB");
    // Adding does not look for duplicates. The list goes from a, b to a, b, b and back to a, b,
    // with the selection at 1 throughout.
    indicator->AddGamepadInteractiopPoint(b);
    EXPECT_EQ(indicator->InteractionsCount(), 3) << "listed twice";
    indicator->RemoveGamepadInteractiopPoint(b);
    EXPECT_EQ(indicator->InteractionsCount(), 2) << "only the first listing goes";
    EXPECT_EQ(Text(), "b");
}

// A chest taken out by its own interaction in the frame of the press: the
// shoulder buttons pressed with Y see the shortened list.
TEST_F(GamepadIndicatorUITest, AnInteractionThatRemovesItselfLeavesTheShoulderChecksOnTheShortenedList) {
    AddChest("a");
    AddChest("b");
    Chest* c = AddChest("c");
    c->onInteract = [&] { indicator->RemoveGamepadInteractiopPoint(c); };
    Press({kRB});
    Press({kRB});
    // Y has to be handled before LB. The other way round, LB would move from 2 to 1 first and Y
    // would run b, leaving c with no interactions and the list at three.
    Press({kY, kLB});
    EXPECT_EQ(c->interactions, 1);
    EXPECT_EQ(indicator->InteractionsCount(), 2);
    EXPECT_EQ(indicator->SelectedInteractionId(), 0) << "clamped to 1 by the removal, then LB";
    EXPECT_EQ(Text(), "a");

    Chest* last = AddChest("last");
    // The list is a, b, last with a selected. Taking a out moves b into index 0, so the selection
    // stays at 0 and the text changes.
    indicator->RemoveGamepadInteractiopPoint(indicator->SelectedInteraction());
    ASSERT_EQ(Text(), "b");
    Press({kRB});
    ASSERT_EQ(Text(), "last");
    last->onInteract = [&] { indicator->RemoveGamepadInteractiopPoint(last); };
    // Y takes out the entry at index 1, the selection falls back to 0 on b, and RB then finds a
    // list of one.
    Press({kY, kRB});
    EXPECT_EQ(indicator->InteractionsCount(), 1);
    EXPECT_EQ(indicator->SelectedInteractionId(), 0) << "one left: RB does nothing";
    EXPECT_EQ(Hints(), "");
}

TEST_F(GamepadIndicatorUITest, TouchInputHidesThePromptAndTheGamepadBringsItBackAsLastDrawn) {
    AddChest("a");
    AddChest("b");
    Press({kRB});
    // No step follows: the prompt reacts to the input event itself and not to its next update.
    SwitchInput(InputType::UIJoystick);
    EXPECT_FALSE(Shown()) << "at once";
    SwitchInput(InputType::Gamepad);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "b");
    EXPECT_EQ(Hints(), "LB");

    SwitchInput(InputType::Keyboard);
    // The list is kept up to date while the prompt is hidden: it is now a, b, c with b still
    // selected at index 1.
    Chest* c = AddChest("c");
    EXPECT_FALSE(Shown()) << "added while the keyboard steers";
    Press({kY});
    EXPECT_EQ(c->interactions, 0);
    // SelectedInteraction() still answers while hidden. Removing b moves c into index 1, which is
    // now the last, hence the LB hint alone.
    indicator->RemoveGamepadInteractiopPoint(indicator->SelectedInteraction());
    SwitchInput(InputType::Gamepad);
    EXPECT_EQ(Text(), "c") << "the list changed while hidden: drawn afresh";
    EXPECT_EQ(Hints(), "LB");
}

TEST_F(GamepadIndicatorUITest, AnInteractionDestroyedWithoutLeavingIsDroppedAndOneLeavingAsItGoesIsFound) {
    Chest* a = AddChest("a");
    Chest* b = AddChest("b");
    Chest* c = AddChest("c");
    Press({kRB});
    // The chest goes at the end of the frame and does not tell the prompt, which finds the empty
    // entry in its next update. The selection stays at 1, where c has moved up.
    engine::Object::Destroy(b->gameObject());
    Step(2);  // gone at the end of the first, dropped in the second
    EXPECT_EQ(indicator->InteractionsCount(), 2);
    EXPECT_EQ(Text(), "c") << "the selection now falls on the next one";
    Press({kY});
    EXPECT_EQ(c->interactions, 1);

    // Taking itself out while being destroyed, when its reference is empty.
    struct Leaver : Chest {
        GamepadIndicatorUI* indicator = nullptr;
        void OnDestroy() override { indicator->RemoveGamepadInteractiopPoint(this); }
    };
    auto* leaver = engine::GameObject::Create("leaver")->AddComponent<Leaver>();
    // Has to be set before the leaver is destroyed, since OnDestroy() goes through this pointer.
    leaver->indicator = indicator;
    indicator->AddGamepadInteractiopPoint(leaver);
    engine::Object::Destroy(a->gameObject());
    engine::Object::Destroy(leaver->gameObject());
    // One step here, where b needed two: both entries are gone by the end of the frame, though a
    // does nothing to take itself out. The selection moves from 1 to 0 and stays on c.
    Step();
    EXPECT_EQ(indicator->InteractionsCount(), 1);
    EXPECT_EQ(Text(), "c");
}

}  // namespace
