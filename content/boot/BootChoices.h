#pragma once

#include <optional>

#include "game/control/InputType.h"

namespace content {

// What the one who starts the program chooses about the boot scene.
struct BootChoices {
    // The source that steers from the start; none leaves it to the start-up
    // module's automatic choice (the on-screen joystick). The keyboard by
    // default, so that input scripts play the game as written.
    std::optional<Veltrane::InputType> input = Veltrane::InputType::Keyboard;
    // The ad networks are stand-ins that fill every request: the ad units the
    // settings leave empty get names of their own, so that each format asks
    // for its own unit.
    bool adsFill = false;
};

}  // namespace content
