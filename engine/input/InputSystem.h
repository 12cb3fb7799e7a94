#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace engine {

// The input devices of one engine. At the start of every frame each device
// takes its live state as the frame's reading, so "this frame" always means
// the engine frame now running (or, between frames, the last one). A
// keyboard, mouse and touch screen are connected from the start; the gamepad
// is not.
class InputSystem : public EngineSystem {
public:
    static InputSystem& Current();

    Keyboard& keyboard() { return keyboard_; }
    Mouse& mouse() { return mouse_; }
    Touchscreen& touchscreen() { return touchscreen_; }
    Gamepad& gamepad() { return gamepad_; }

    void FrameBegin() override;

private:
    Keyboard keyboard_;
    Mouse mouse_;
    Touchscreen touchscreen_;
    Gamepad gamepad_;
};

}  // namespace engine
