#pragma once

#include <string_view>

namespace Veltrane {

// The kinds of work a character's interaction animation shows. There is no 5.
enum class InteractionAnimationType {
    Default = 0,
    Chopping = 1,
    Mining = 2,
    Pulling = 3,
    Shaking = 4,
    Cutting = 6,
    Building = 7,
    Fishing = 8,
    Clearing = 9,
    Digging = 10,
};

// The enum name ("Chopping"), or "" for a value outside the list.
std::string_view ToString(InteractionAnimationType type);

}  // namespace Veltrane
