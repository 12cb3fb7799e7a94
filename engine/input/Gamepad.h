#pragma once

#include <array>

#include "engine/input/ButtonControl.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/InputDevice.h"
#include "engine/math/Vector2.h"

namespace engine {

// The gamepad of the current engine; not connected until something connects
// it. Sticks are clamped to [-1, 1] per axis, triggers to [0, 1]. Readings
// are as of the frame's start.
class Gamepad : public InputDevice {
public:
    static constexpr float kTriggerPressPoint = 0.5f;
    // Stick and trigger deflections up to this count as resting noise.
    static constexpr float kRestTolerance = 0.1f;

    Gamepad() : InputDevice(false) {}
    static Gamepad* current();

    // For a trigger this sets its value to 1 or 0.
    void SetButton(GamepadButton button, bool down);
    void SetLeftStick(Vector2 value);
    void SetRightStick(Vector2 value);
    void SetLeftTrigger(float value);
    void SetRightTrigger(float value);

    bool isPressed(GamepadButton button) const { return Control(button).isPressed(); }
    bool wasPressedThisFrame(GamepadButton button) const { return Control(button).wasPressedThisFrame(); }
    bool wasReleasedThisFrame(GamepadButton button) const { return Control(button).wasReleasedThisFrame(); }
    Vector2 leftStick() const { return frame_.leftStick; }
    Vector2 rightStick() const { return frame_.rightStick; }
    float leftTrigger() const { return frame_.leftTrigger; }
    float rightTrigger() const { return frame_.rightTrigger; }

    bool IsAtRest() const override { return IsAtRest(kRestTolerance); }
    bool IsAtRest(float tolerance) const;

protected:
    void BeginFrame() override;
    void ReleaseAll() override;

private:
    struct Axes {
        Vector2 leftStick;
        Vector2 rightStick;
        float leftTrigger = 0.0f;
        float rightTrigger = 0.0f;
    };
    const ButtonControl& Control(GamepadButton button) const;
    void SetStick(Vector2& stick, Vector2 value);
    void SetTrigger(float& trigger, GamepadButton button, float value);

    std::array<ButtonControl, static_cast<size_t>(GamepadButton::Count)> buttons_{};
    Axes live_;
    Axes frame_;
};

}  // namespace engine
