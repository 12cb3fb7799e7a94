/*
 * Keeps the live button, stick and trigger state, which the setters change, apart from the
 * snapshot that readers see. BeginFrame copies one into the other, so a value set in mid-frame
 * shows up only from the next frame's start. Setters that really change something call
 * MarkChanged, which feeds the device's updated flag.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"

namespace engine {

Gamepad* Gamepad::current() {
    Gamepad& pad = InputSystem::Current().gamepad();
    return pad.connected() ? &pad : nullptr;
}

const ButtonControl& Gamepad::Control(GamepadButton button) const {
    const auto index = static_cast<size_t>(button);
    return buttons_[index < buttons_.size() ? index : 0];
}

void Gamepad::SetButton(GamepadButton button, bool down) {
    // Trigger buttons go through the analog value so that the two agree: pressing LeftTrigger
    // stores 1.0, which is past the 0.5 press point.
    if (button == GamepadButton::LeftTrigger) return SetLeftTrigger(down ? 1.0f : 0.0f);
    if (button == GamepadButton::RightTrigger) return SetRightTrigger(down ? 1.0f : 0.0f);
    const auto index = static_cast<size_t>(button);
    if (index >= buttons_.size()) return;
    if (buttons_[index].Set(down)) MarkChanged();
}

void Gamepad::SetStick(Vector2& stick, Vector2 value) {
    // Tested before clamping because std::clamp does not catch a NaN.
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        Log::Warning("[Input]: ignored a non-finite gamepad stick value");
        return;
    }
    value = {std::clamp(value.x, -1.0f, 1.0f), std::clamp(value.y, -1.0f, 1.0f)};
    if (value.x == stick.x && value.y == stick.y) return;
    stick = value;
    MarkChanged();
}

void Gamepad::SetTrigger(float& trigger, GamepadButton button, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("[Input]: ignored a non-finite gamepad trigger value");
        return;
    }
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == trigger) return;
    trigger = value;
    // Going from 0.6 to 0.8 leaves the button held, yet still counts as a change of the device.
    buttons_[static_cast<size_t>(button)].Set(value >= kTriggerPressPoint);
    MarkChanged();
}

void Gamepad::SetLeftStick(Vector2 value) { SetStick(live_.leftStick, value); }
void Gamepad::SetRightStick(Vector2 value) { SetStick(live_.rightStick, value); }
void Gamepad::SetLeftTrigger(float value) { SetTrigger(live_.leftTrigger, GamepadButton::LeftTrigger, value); }
void Gamepad::SetRightTrigger(float value) { SetTrigger(live_.rightTrigger, GamepadButton::RightTrigger, value); }

bool Gamepad::IsAtRest(float tolerance) const {
    for (const ButtonControl& b : buttons_)
        if (b.isPressed() || b.wasPressedThisFrame() || b.wasReleasedThisFrame()) return false;
    // The stick's length is tested, not each axis: (0.08, 0.08) is about 0.113 long, so it exceeds
    // a tolerance of 0.1.
    return frame_.leftStick.magnitude() <= tolerance && frame_.rightStick.magnitude() <= tolerance &&
        frame_.leftTrigger <= tolerance && frame_.rightTrigger <= tolerance;
}

void Gamepad::BeginFrame() {
    InputDevice::BeginFrame();
    for (ButtonControl& b : buttons_) b.BeginFrame();
    frame_ = live_;
}

void Gamepad::ReleaseAll() {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].Set(false)) MarkChanged();
    if (live_.leftStick != Vector2::zero() || live_.rightStick != Vector2::zero() || live_.leftTrigger != 0.0f ||
        live_.rightTrigger != 0.0f)
        MarkChanged();
    // Without this reset, setting a trigger to its old value would return early and leave its
    // button released.
    live_ = {};
}

}  // namespace engine
