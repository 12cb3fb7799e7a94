/*
 * Holds the process-wide input state: the active type, the current source and the gamepad icons.
 * Start-up fills it through Initialise, a source registers itself with SetControl, and
 * ChangeInputType swaps one source for another while the game runs. Calls to turn movement on or
 * off are passed to the current source and do nothing without one.
 */
#include "game/control/Control.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "game/control/GamepadControl.h"
#include "game/control/KeyboardControl.h"
#include "game/core/startup/Initialiser.h"

namespace Veltrane {

InputType Control::inputType = InputType::Keyboard;
engine::Ref<IControlBehavior> Control::currentControl;
engine::Ref<GamepadData> Control::gamepadData;
Control::OnInputChangedCallback Control::OnInputChanged;

const char* ToString(InputType type) {
    switch (type) {
    case InputType::Keyboard:
        return "Keyboard";
    case InputType::UIJoystick:
        return "UIJoystick";
    case InputType::Gamepad:
        return "Gamepad";
    }
    return "Unknown";
}

// Control's own functions InputType and GamepadData hide the types of those names here, hence the
// Veltrane:: prefix.
void Control::Initialise(Veltrane::InputType type, Veltrane::GamepadData* data) {
    inputType = type;
    gamepadData = data;
    if (data != nullptr) data->Initialise();
}

void Control::SetControl(IControlBehavior* control) { currentControl = control; }

engine::GameObject* Control::SourceHolder() {
    if (engine::GameObject* holder = Initialiser::InitialiserGameObject.get()) return holder;
    // Without a start-up object (a scene run on its own) the new source takes
    // the old one's place.
    if (auto* component = dynamic_cast<engine::Component*>(currentControl.get())) return component->gameObject();
    return nullptr;
}

void Control::ChangeInputType(Veltrane::InputType type) {
    // Set before the new source is initialised, because GamepadControl switches itself off when
    // the type is not Gamepad.
    inputType = type;
    // This flag and the holder may both come from the old source, so they are read before it is
    // destroyed; with no source, movement counts as on.
    const bool movementActive = !currentControl || currentControl->IsMovementControlActive();
    engine::GameObject* holder = SourceHolder();
    if (auto* old = dynamic_cast<engine::Component*>(currentControl.get())) engine::Object::Destroy(old);
    currentControl.reset();

    if (holder == nullptr) {
        engine::Log::Error(std::string("[Control]: no object to put the ") + ToString(type) + " source on");
    } else if (type == Veltrane::InputType::Keyboard) {
        holder->AddComponent<KeyboardControl>()->Initialise(movementActive);
    } else if (type == Veltrane::InputType::Gamepad) {
        holder->AddComponent<GamepadControl>()->Initialise(movementActive);
    }
    engine::Log::Info(std::string("[Control]: input switched to ") + ToString(type));
    // Listeners run last, and also when no holder was found; there is then no current source.
    OnInputChanged.Invoke(type);
}

void Control::EnableMovementControl() {
    if (currentControl) currentControl->EnableMovementControl();
}

void Control::DisableMovementControl() {
    if (currentControl) currentControl->DisableMovementControl();
}

void Control::Reset() {
    inputType = Veltrane::InputType::Keyboard;
    currentControl.reset();
    gamepadData.reset();
    OnInputChanged.Clear();
}

namespace {

const engine::ResetHook kResetHook{"Control", &Control::Reset};

}  // namespace

}  // namespace Veltrane
