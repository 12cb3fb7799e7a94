/*
 * Checks how player input becomes a movement direction and how the control hub moves between
 * keyboard and gamepad. Each test starts one source through the fixture, sets device state, steps
 * frames so the source reads it, and then asks the hub for the current source. Because a switch
 * replaces the source component, the tests fetch it again through Current() instead of keeping a
 * pointer. The later tests cover button timing and the start-up module that chooses the first
 * source.
 */
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/control/ControlInitModule.h"
#include "tests/game/control/ControlFixture.h"

namespace {

using engine::Key;
using engine::Vector3;
using Veltrane::Control;
using Veltrane::InputType;

// Compares each axis within 0.0001, which absorbs rounding in normalised directions; the text
// names the failing row or stage.
void ExpectVector(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(ControlTest, KeysGiveADirectionNoLongerThanOne) {
    struct Case {
        std::vector<Key> keys;
        Vector3 expected;
        bool nonZero;
    };
    // One over the square root of two: W with D sums to (1, 0, 1), of length 1.414, and scaling
    // that to length 1 leaves 0.7071 on each axis.
    const float d = 0.70710678f;
    // Two keys for the same direction count once, so S with the down arrow gives -1 and not -2.
    // Opposite keys cancel: W and S beside the right arrow leave just (1, 0, 0).
    const Case cases[] = {
        {{Key::W}, {0, 0, 1}, true},
        {{Key::W, Key::D}, {d, 0, d}, true},
        {{Key::UpArrow, Key::LeftArrow}, {-d, 0, d}, true},
        {{Key::S, Key::DownArrow}, {0, 0, -1}, true},
        {{Key::A, Key::D}, {0, 0, 0}, false},
        {{Key::RightArrow, Key::W, Key::S}, {1, 0, 0}, true},
        {{}, {0, 0, 0}, false},
    };
    StartWith(InputType::Keyboard);
    ASSERT_NE(Current(), nullptr);
    for (const Case& c : cases) {
        std::string what;
        for (Key key : c.keys) {
            keyboard().SetKey(key, true);
            what += std::string(engine::KeyName(key)) + " ";
        }
        Step();
        ExpectVector(Current()->MovementInput(), c.expected, what);
        EXPECT_EQ(Current()->IsMovementInputNonZero(), c.nonZero) << what;
        // Keys are let go without a step, so the next row's single step reads that row's keys
        // alone.
        for (Key key : c.keys) keyboard().SetKey(key, false);
    }
}

TEST_F(ControlTest, MovementStartIsRaisedOnceAndADisabledKeyboardKeepsItsLastInput) {
    StartWith(InputType::Keyboard);
    int started = 0;
    Current()->OnMovementInputActivated().Add([&] { ++started; });

    keyboard().SetKey(Key::W, true);
    Step(3);
    EXPECT_EQ(started, 1) << "once when input starts, not every frame it lasts";

    Control::DisableMovementControl();
    // The keys change from forward to right while movement is off. The source must go on reporting
    // (0, 0, 1) until it is enabled again and has had a frame to read them.
    keyboard().SetKey(Key::W, false);
    keyboard().SetKey(Key::D, true);
    Step(2);
    ExpectVector(Current()->MovementInput(), {0, 0, 1}, "kept while movement is off");
    EXPECT_TRUE(Current()->IsMovementInputNonZero());

    Control::EnableMovementControl();
    Step();
    ExpectVector(Current()->MovementInput(), {1, 0, 0}, "read again once on");
    // A frame with no key held brings the input back to zero, so that pressing A counts as a new
    // start. The total of 2 is W and A; D, already held when movement came back on, raised none.
    keyboard().SetKey(Key::D, false);
    Step();
    keyboard().SetKey(Key::A, true);
    Step();
    EXPECT_EQ(started, 2) << "a new start after the keys were let go";
}

TEST_F(ControlTest, TheGamepadStickSteersWithinTheUnitCircleAndIgnoresNoise) {
    StartWith(InputType::Gamepad);
    gamepad().setConnected(true);
    struct Case {
        engine::Vector2 stick;
        Vector3 expected;
        bool nonZero;
    };
    // A full diagonal of (1, 1) is cut back to length 1, while a half push keeps its length of
    // 0.5. The push of (0.05, 0.05), about 0.07 long, still appears in the vector but is too small
    // to count as movement.
    const Case cases[] = {
        {{0, 1}, {0, 0, 1}, true},         {{1, 1}, {0.70710678f, 0, 0.70710678f}, true},
        {{-0.5f, 0}, {-0.5f, 0, 0}, true}, {{0.05f, 0.05f}, {0.05f, 0, 0.05f}, false},
        {{0, 0}, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        gamepad().SetLeftStick(c.stick);
        Step();
        ASSERT_EQ(Control::InputType(), InputType::Gamepad);
        const std::string what = "stick " + std::to_string(c.stick.x) + ", " + std::to_string(c.stick.y);
        ExpectVector(Current()->MovementInput(), c.expected, what);
        EXPECT_EQ(Current()->IsMovementInputNonZero(), c.nonZero) << what;
    }
}

TEST_F(ControlTest, UsingTheOtherDeviceSwitchesSourcesAndTellsListeners) {
    StartWith(InputType::Keyboard);
    std::vector<InputType> changes;
    Control::OnInputChanged.Add([&](InputType type) { changes.push_back(type); });
    // The reference turns false once the component is destroyed, so it can be tested after the
    // switch, where a raw pointer would dangle.
    const engine::Ref<Veltrane::KeyboardControl> keyboardSource = holder->GetComponent<Veltrane::KeyboardControl>();

    gamepad().setConnected(true);
    gamepad().SetLeftStick({0.05f, 0});
    Step(2);
    EXPECT_EQ(Control::InputType(), InputType::Keyboard) << "a stick at rest is noise";

    // One step is enough to switch, but the new source is given a further step before its
    // direction is checked.
    gamepad().SetLeftStick({0, 1});
    Step();
    EXPECT_EQ(Control::InputType(), InputType::Gamepad);
    EXPECT_EQ(changes, std::vector<InputType>{InputType::Gamepad});
    EXPECT_FALSE(keyboardSource) << "the keyboard source is gone";
    auto* gamepadSource = holder->GetComponent<Veltrane::GamepadControl>();
    ASSERT_NE(gamepadSource, nullptr);
    EXPECT_EQ(Current(), static_cast<Veltrane::IControlBehavior*>(gamepadSource));
    Step();
    ExpectVector(Current()->MovementInput(), {0, 0, 1}, "the new source steers");

    // The stick is still held up from before, so this also shows that the key event wins over a
    // stick that is deflected but not moving.
    keyboard().SetKey(Key::D, true);
    Step(2);
    EXPECT_EQ(Control::InputType(), InputType::Keyboard) << "a key event hands back to the keyboard";
    ExpectVector(Current()->MovementInput(), {1, 0, 0}, "keyboard");
    Step(3);
    EXPECT_EQ(Control::InputType(), InputType::Keyboard) << "a held stick that does not change stays quiet";

    // Going from up to down is a change of the stick, and that change is what takes control back
    // from the keyboard.
    gamepad().SetLeftStick({0, -1});
    Step(2);
    EXPECT_EQ(Control::InputType(), InputType::Gamepad);
    gamepad().setConnected(false);
    Step(2);
    EXPECT_EQ(Control::InputType(), InputType::Keyboard) << "a gamepad that goes away hands back at once";
    // The listener was added after the start, so the list holds the four switches and not the
    // initial keyboard.
    EXPECT_EQ(
        changes,
        (std::vector<InputType>{InputType::Gamepad, InputType::Keyboard, InputType::Gamepad, InputType::Keyboard}));
    // Each switch removes the old source; after four of them the holder has one keyboard source
    // and no gamepad source left.
    EXPECT_EQ(holder->GetComponents<Veltrane::GamepadControl>().size(), 0u);
    EXPECT_EQ(holder->GetComponents<Veltrane::KeyboardControl>().size(), 1u);
}

TEST_F(ControlTest, ASwitchBehindAScreenThatDisabledMovementKeepsMovementOff) {
    StartWith(InputType::Keyboard);
    Control::DisableMovementControl();  // a page opens
    gamepad().setConnected(true);
    gamepad().SetLeftStick({0, 1});
    // The switch still happens while movement is off, and the new source takes over the disabled
    // state instead of starting enabled.
    Step(3);
    ASSERT_EQ(Control::InputType(), InputType::Gamepad);
    EXPECT_FALSE(Current()->IsMovementControlActive());
    EXPECT_FALSE(Current()->IsMovementInputNonZero()) << "the player does not walk behind the page";

    Control::EnableMovementControl();  // the page closes
    Step();
    EXPECT_TRUE(Current()->IsMovementInputNonZero());

    // The stick is still pushed up here; the key event alone moves control to the keyboard, this
    // time with movement on.
    keyboard().SetKey(Key::W, true);
    Step(2);
    ASSERT_EQ(Control::InputType(), InputType::Keyboard);
    EXPECT_TRUE(Current()->IsMovementControlActive()) << "on stays on across a switch";
}

TEST_F(ControlTest, GamepadButtonsReportPressesThisFrameAndHowLongTheyAreHeld) {
    using Veltrane::GamepadButtonType;
    using Veltrane::GamepadControl;
    StartWith(InputType::Gamepad);
    gamepad().setConnected(true);
    Step();

    gamepad().SetButton(engine::GamepadButton::South, true);
    gamepad().SetButton(engine::GamepadButton::RightTrigger, true);
    Step();
    // Read after the step, so it is the time of the frame in which the source first saw the
    // buttons down.
    const float pressedAt = engine::Time::time();
    EXPECT_TRUE(GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::A));
    EXPECT_FALSE(GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::RT)) << "triggers never press";
    EXPECT_FALSE(GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::B));
    EXPECT_FLOAT_EQ(GamepadControl::GetButtonPressedTime(GamepadButtonType::A), pressedAt);
    EXPECT_FLOAT_EQ(GamepadControl::GetButtonPressedTime(GamepadButtonType::RT), pressedAt) << "but are tracked";

    // The reported value is the moment of the press and not a duration, so it stays the same while
    // the button is held; a caller subtracts it from the current time to get how long.
    Step(5);
    EXPECT_FALSE(GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::A));
    EXPECT_FLOAT_EQ(GamepadControl::GetButtonPressedTime(GamepadButtonType::A), pressedAt) << "held since";

    gamepad().SetButton(engine::GamepadButton::South, false);
    gamepad().SetButton(engine::GamepadButton::RightTrigger, false);
    Step();
    // A value of -1 marks a button that is not held, which cannot be confused with a press at time
    // 0.
    EXPECT_EQ(GamepadControl::GetButtonPressedTime(GamepadButtonType::A), -1.0f);
    EXPECT_EQ(GamepadControl::GetButtonPressedTime(GamepadButtonType::RT), -1.0f);

    gamepad().setConnected(false);
    gamepad().SetButton(engine::GamepadButton::North, true);
    Step();
    EXPECT_FALSE(GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::Y)) << "no gamepad, no press";
}

TEST_F(ControlTest, TheStartUpModulePutsTheChosenSourceOnTheStartUpObject) {
    struct Case {
        bool automatic;
        InputType configured;
        InputType expected;
        bool keyboardSource;
    };
    // Automatic selection overrides the configured type: the first row asks for the keyboard and
    // gets the on-screen joystick. It still expects a keyboard component, which the checks below
    // find disabled.
    const Case cases[] = {
        {true, InputType::Keyboard, InputType::UIJoystick, true},
        {false, InputType::Keyboard, InputType::Keyboard, true},
        {false, InputType::Gamepad, InputType::Gamepad, false},
    };
    for (const Case& c : cases) {
        // The hub's state is static and outlives a row, so it is cleared before the next module
        // sets it up.
        ResetHub();
        engine::GameObject* startUp = engine::GameObject::Create("Start-up");
        Veltrane::GamepadData icons{"Gamepad Data"};
        Veltrane::ControlInitModule module{"Control Init Module"};
        module.selectAutomatically = c.automatic;
        module.inputType = c.configured;
        module.gamepadData = &icons;
        EXPECT_EQ(module.ModuleName(), "Control Manager");
        module.CreateComponent(*startUp);

        EXPECT_EQ(Control::InputType(), c.expected);
        EXPECT_EQ(Control::GamepadData(), &icons);
        auto* keyboardSource = startUp->GetComponent<Veltrane::KeyboardControl>();
        auto* gamepadSource = startUp->GetComponent<Veltrane::GamepadControl>();
        EXPECT_EQ(keyboardSource != nullptr, c.keyboardSource);
        EXPECT_EQ(gamepadSource != nullptr, !c.keyboardSource);
        if (c.expected == InputType::UIJoystick) {
            EXPECT_FALSE(keyboardSource->enabled()) << "the joystick steers; the keyboard waits";
            // No joystick exists in this scene to register itself, and the disabled keyboard does
            // not take its place, so the hub has no current source.
            EXPECT_EQ(Current(), nullptr);
        } else {
            EXPECT_NE(Current(), nullptr);
            EXPECT_TRUE(Current()->IsMovementControlActive());
        }
        // Destroyed at once and not at the end of a frame, so this row's sources are gone before
        // the next row creates its own.
        engine::Object::DestroyImmediate(startUp);
    }
}

}  // namespace
