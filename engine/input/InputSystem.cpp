/*
 * Finds the current engine's input system and, at each frame's start, has its four devices turn
 * their live state into the frame's readings.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"

namespace engine {

InputSystem& InputSystem::Current() { return Engine::Current().GetSystem<InputSystem>(); }

void InputSystem::FrameBegin() {
    for (InputDevice* device : {static_cast<InputDevice*>(&keyboard_), static_cast<InputDevice*>(&mouse_),
                                static_cast<InputDevice*>(&touchscreen_), static_cast<InputDevice*>(&gamepad_)})
        device->BeginFrame();
}

}  // namespace engine
