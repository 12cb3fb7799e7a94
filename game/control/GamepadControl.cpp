/*
 * Reads the connected gamepad once a frame and turns it into movement input and button times.
 * OnFrame first checks whether to give way to the keyboard, then records held buttons, and only
 * then, if movement is on, reads the stick. Button times sit in one static map, so they can be
 * asked for without a source object, while the movement state belongs to the object.
 */
#include "game/control/GamepadControl.h"

#include <array>

#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "game/control/Control.h"
#include "game/control/MovementInputs.h"

namespace Veltrane {

std::map<GamepadButtonType, float> GamepadControl::gamepadButtonPressedTime;

namespace {

engine::GamepadButton DeviceButton(GamepadButtonType button) {
    switch (button) {
    case GamepadButtonType::A:
        return engine::GamepadButton::South;
    case GamepadButtonType::B:
        return engine::GamepadButton::East;
    case GamepadButtonType::X:
        return engine::GamepadButton::West;
    case GamepadButtonType::Y:
        return engine::GamepadButton::North;
    case GamepadButtonType::Start:
        return engine::GamepadButton::Start;
    case GamepadButtonType::Select:
        return engine::GamepadButton::Select;
    case GamepadButtonType::DLeft:
        return engine::GamepadButton::DpadLeft;
    case GamepadButtonType::DRight:
        return engine::GamepadButton::DpadRight;
    case GamepadButtonType::DUp:
        return engine::GamepadButton::DpadUp;
    case GamepadButtonType::DDown:
        return engine::GamepadButton::DpadDown;
    case GamepadButtonType::RB:
        return engine::GamepadButton::RightShoulder;
    case GamepadButtonType::LB:
        return engine::GamepadButton::LeftShoulder;
    case GamepadButtonType::L3:
        return engine::GamepadButton::LeftStickPress;
    case GamepadButtonType::R3:
        return engine::GamepadButton::RightStickPress;
    case GamepadButtonType::RT:
        return engine::GamepadButton::RightTrigger;
    case GamepadButtonType::LT:
        return engine::GamepadButton::LeftTrigger;
    }
    // Reached only by a value outside the enum, as each named button has its case.
    return engine::GamepadButton::Count;
}

// The order in which held buttons are taken into the map.
constexpr std::array kTrackedButtons = {
    GamepadButtonType::A,     GamepadButtonType::B,   GamepadButtonType::X,     GamepadButtonType::Y,
    GamepadButtonType::DDown, GamepadButtonType::DUp, GamepadButtonType::DLeft, GamepadButtonType::DRight,
    GamepadButtonType::LB,    GamepadButtonType::RB,  GamepadButtonType::LT,    GamepadButtonType::RT,
    GamepadButtonType::L3,    GamepadButtonType::R3,  GamepadButtonType::Start, GamepadButtonType::Select,
};

}  // namespace

void GamepadControl::Initialise(bool movementControlActive) {
    // With another input type this returns before SetControl, so the current source stays as it
    // was.
    if (Control::InputType() != InputType::Gamepad) {
        setEnabled(false);
        return;
    }
    Control::SetControl(this);
    setEnabled(true);
    isMovementControlActive = movementControlActive;
}

void GamepadControl::OnFrame() {
    if (SwitchToKeyboardWhenUsed()) return;
    // Runs before the movement check, so button times are kept up while a screen has movement off.
    TrackButtons();
    if (!isMovementControlActive) return;
    const engine::Gamepad* gamepad = engine::Gamepad::current();
    const engine::Vector2 stick = gamepad != nullptr ? gamepad->leftStick() : engine::Vector2{};
    // The stick's y becomes z, as movement lies on the ground plane: a stick at (0.6, 0.8) is
    // passed on as (0.6, 0, 0.8).
    MovementInputs::Apply(MovementInputs::ClampToUnit({stick.x, 0.0f, stick.y}), kInputThreshold, movementInput,
                          isMovementInputNonZero, onMovementInputActivated);
}

bool GamepadControl::SwitchToKeyboardWhenUsed() {
    const engine::Keyboard* keyboard = engine::Keyboard::current();
    const bool keyboardUsed = keyboard != nullptr && keyboard->wasUpdatedThisFrame();
    // Either reason is enough: no gamepad, or a keyboard update in this frame, even if the gamepad
    // is in use too.
    if (engine::Gamepad::current() != nullptr && !keyboardUsed) return false;
    // The switch destroys this source.
    Control::ChangeInputType(InputType::Keyboard);
    // True tells OnFrame to return at once, so that it touches no member after the switch.
    return true;
}

void GamepadControl::TrackButtons() {
    const engine::Gamepad* gamepad = engine::Gamepad::current();
    for (GamepadButtonType button : kTrackedButtons) {
        const bool held = gamepad != nullptr && gamepad->isPressed(DeviceButton(button));
        const bool listed = gamepadButtonPressedTime.contains(button);
        // Only the first frame of a hold writes the time. A button seen down at 12.5 still reads
        // 12.5 at 14.0, and its release removes the entry.
        if (held && !listed) gamepadButtonPressedTime[button] = engine::Time::time();
        if (!held && listed) gamepadButtonPressedTime.erase(button);
    }
}

bool GamepadControl::WasButtonPressedThisFrame(GamepadButtonType button) {
    // Triggers are turned away before the device is asked; their hold times are still recorded by
    // TrackButtons.
    if (button == GamepadButtonType::RT || button == GamepadButtonType::LT) return false;
    const engine::Gamepad* gamepad = engine::Gamepad::current();
    return gamepad != nullptr && gamepad->wasPressedThisFrame(DeviceButton(button));
}

float GamepadControl::GetButtonPressedTime(GamepadButtonType button) {
    const auto found = gamepadButtonPressedTime.find(button);
    return found != gamepadButtonPressedTime.end() ? found->second : -1.0f;
}

void GamepadControl::Reset() { gamepadButtonPressedTime.clear(); }

namespace {

const engine::ResetHook kResetHook{"GamepadControl", &GamepadControl::Reset};

}  // namespace

}  // namespace Veltrane
