#pragma once

namespace Veltrane {

// The kind of device that steers the player.
enum class InputType {
    Keyboard = 0,
    UIJoystick = 1,
    Gamepad = 2,
};

const char* ToString(InputType type);

}  // namespace Veltrane
