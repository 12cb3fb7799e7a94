#pragma once

#include "game/control/InputType.h"

namespace Veltrane {

struct ControlUtils {
    // The automatic choice of input: always the on-screen joystick.
    static InputType GetCurrentInputType() { return InputType::UIJoystick; }
};

}  // namespace Veltrane
