/*
 * The kinds of global upgrade, whose ToString names go into save keys.
 */
#pragma once

#include <string>

namespace Veltrane {

enum class GlobalUpgradeType : int {
    None = -1,
    MovementSpeed = 0,
    Capacity = 1,
    Gathering = 2,
    SwimmingDuration = 3,
};

std::string ToString(GlobalUpgradeType type);

}  // namespace Veltrane
