#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "game/control/Control.h"
#include "game/control/GamepadControl.h"
#include "game/control/Joystick.h"
#include "game/control/KeyboardControl.h"
#include "game/control/UIGamepadButton.h"
#include "game/core/tween/Tween.h"
#include "game/pages/WorldSpaceRaycaster.h"
#include "tests/engine/ui/UiFixture.h"

// Devices, a tween engine and a start-up-like object that holds the keyboard
// or gamepad source; the hub is reset around every test.
class ControlTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::GameObject::Create("[Tween]")->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
        holder = engine::GameObject::Create("Initialiser");
    }
    // The input hub alone back to its start-up state, between the rows of a table.
    static void ResetHub() {
        Veltrane::Control::Reset();
        Veltrane::GamepadControl::Reset();
        Veltrane::UIGamepadButton::Reset();
        Veltrane::WorldSpaceRaycaster::Reset();
        Veltrane::Joystick::Reset();
    }

    // What the start-up module does with a fixed type.
    void StartWith(Veltrane::InputType type) {
        Veltrane::Control::Initialise(type, nullptr);
        if (type == Veltrane::InputType::Gamepad)
            holder->AddComponent<Veltrane::GamepadControl>()->Initialise();
        else
            holder->AddComponent<Veltrane::KeyboardControl>()->Initialise();
    }

    engine::Keyboard& keyboard() { return engine::InputSystem::Current().keyboard(); }
    engine::Gamepad& gamepad() { return engine::InputSystem::Current().gamepad(); }
    static Veltrane::IControlBehavior* Current() { return Veltrane::Control::CurrentControl(); }

    engine::GameObject* holder = nullptr;
};
