#pragma once

#include <string>
#include <vector>

#include "game/core/haptic/HapticEvent.h"

namespace Veltrane {

// A named sequence of pulses, registered once and then played by its ID.
struct HapticPattern {
    std::string ID;
    std::vector<HapticEvent> Pattern;
};

}  // namespace Veltrane
