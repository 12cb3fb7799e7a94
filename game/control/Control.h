#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/control/GamepadData.h"
#include "game/control/IControlBehavior.h"
#include "game/control/InputType.h"

namespace engine {
class GameObject;
}

namespace Veltrane {

// The hub of the movement sources: the active input type, the source that
// steers the player, and the switch between the keyboard and the gamepad.
// Screens switch movement off while they are open and on again when they
// close; the last call wins.
class Control {
public:
    using OnInputChangedCallback = engine::Event<Veltrane::InputType>;

    Control() = delete;

    static Veltrane::InputType InputType() { return inputType; }
    static void SetInputType(Veltrane::InputType type) { inputType = type; }
    static IControlBehavior* CurrentControl() { return currentControl.get(); }
    static Veltrane::GamepadData* GamepadData() { return gamepadData.get(); }
    static void SetGamepadData(Veltrane::GamepadData* data) { gamepadData = data; }
    // Raised after a switch, with the new type.
    static OnInputChangedCallback OnInputChanged;

    static void Initialise(Veltrane::InputType type, Veltrane::GamepadData* data);
    static void SetControl(IControlBehavior* control);
    // Replaces the current source by a keyboard or gamepad source on the
    // start-up object. The new source starts with movement on or off as the
    // old one had it, so a switch behind an open screen does not let the
    // player walk.
    static void ChangeInputType(Veltrane::InputType type);

    static void EnableMovementControl();
    static void DisableMovementControl();

    // Forgets the process-wide state (tests).
    static void Reset();

private:
    static engine::GameObject* SourceHolder();

    static Veltrane::InputType inputType;
    static engine::Ref<IControlBehavior> currentControl;
    static engine::Ref<Veltrane::GamepadData> gamepadData;
};

}  // namespace Veltrane
