#pragma once

namespace engine {

// Buttons by position: South is the bottom face button, and so on round.
// The triggers count as pressed from half way.
enum class GamepadButton {
    South,
    East,
    West,
    North,
    Start,
    Select,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    LeftShoulder,
    RightShoulder,
    LeftStickPress,
    RightStickPress,
    LeftTrigger,
    RightTrigger,
    Count,
};

}  // namespace engine
