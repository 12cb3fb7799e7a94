/*
 * Gives each global upgrade kind the name that SaveKey puts into its record's key, so a changed
 * string would lead to another record; unlisted values give their number.
 */
#include "game/upgrades/GlobalUpgradeType.h"

namespace Veltrane {

std::string ToString(GlobalUpgradeType type) {
    switch (type) {
    case GlobalUpgradeType::None:
        return "None";
    case GlobalUpgradeType::MovementSpeed:
        return "MovementSpeed";
    case GlobalUpgradeType::Capacity:
        return "Capacity";
    case GlobalUpgradeType::Gathering:
        return "Gathering";
    case GlobalUpgradeType::SwimmingDuration:
        return "SwimmingDuration";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Veltrane
