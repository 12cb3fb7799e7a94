/*
 * Turns a building upgrade kind into its name; a value outside the three cases comes back as its
 * number, so 3 gives "3".
 */
#include "game/upgrades/BuildingUpgradeType.h"

namespace Veltrane {

std::string ToString(BuildingUpgradeType type) {
    switch (type) {
    case BuildingUpgradeType::StorageCapacity:
        return "StorageCapacity";
    case BuildingUpgradeType::ConversionDuration:
        return "ConversionDuration";
    case BuildingUpgradeType::Recipe:
        return "Recipe";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Veltrane
