/*
 * Reads the mouse and keyboard once a frame and keeps the result as a movement vector. A frame
 * first looks for a gamepad in use and gives up this component if there is one. Otherwise it sends
 * a left click to the world-space raycast and, while movement is active, hands the held keys to
 * MovementInputs.
 */
#include "game/control/KeyboardControl.h"

#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "game/control/Control.h"
#include "game/control/MovementInputs.h"
#include "game/pages/WorldSpaceRaycaster.h"

namespace Veltrane {

void KeyboardControl::Initialise(bool movementControlActive) {
    if (Control::InputType() != InputType::Keyboard) {
        setEnabled(false);
        return;
    }
    Control::SetControl(this);
    setEnabled(true);
    isMovementControlActive = movementControlActive;
}

void KeyboardControl::OnFrame() {
    // The switch has already called Destroy on this component, so nothing more is read this frame.
    if (SwitchToGamepadWhenUsed()) return;

    engine::Mouse* mouse = engine::Mouse::current();
    if (mouse != nullptr && mouse->wasPressedThisFrame(engine::MouseButton::Left))
        WorldSpaceRaycaster::Raycast(mouse->position());

    if (isMovementControlActive && engine::Keyboard::current() != nullptr) UpdateMovement();
}

bool KeyboardControl::SwitchToGamepadWhenUsed() {
    const engine::Gamepad* gamepad = engine::Gamepad::current();
    if (gamepad == nullptr || !gamepad->wasUpdatedThisFrame() || gamepad->IsAtRest()) return false;
    Control::ChangeInputType(InputType::Gamepad);
    Destroy(this);
    return true;
}

void KeyboardControl::UpdateMovement() {
    const engine::Keyboard& keyboard = *engine::Keyboard::current();
    const auto held = [&](engine::Key a, engine::Key b) { return keyboard.isPressed(a) || keyboard.isPressed(b); };
    // Opposite keys cancel: D with A gives 1 - 1 = 0. W with D gives (1, 0, 1), about 1.41 long,
    // which ClampToUnit cuts to about (0.71, 0, 0.71).
    const float x = (held(engine::Key::D, engine::Key::RightArrow) ? 1.0f : 0.0f) +
        (held(engine::Key::A, engine::Key::LeftArrow) ? -1.0f : 0.0f);
    const float z = (held(engine::Key::W, engine::Key::UpArrow) ? 1.0f : 0.0f) +
        (held(engine::Key::S, engine::Key::DownArrow) ? -1.0f : 0.0f);
    MovementInputs::Apply(MovementInputs::ClampToUnit({x, 0.0f, z}), kInputThreshold, movementInput,
                          isMovementInputNonZero, onMovementInputActivated);
}

}  // namespace Veltrane
