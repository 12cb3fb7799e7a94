#pragma once

#include <string>

namespace Veltrane {

// What a building's own upgrade changes. The value names are part of the
// upgrade records' keys, so they never change.
enum class BuildingUpgradeType : int {
    StorageCapacity = 1,
    ConversionDuration = 2,
    Recipe = 4,
};

std::string ToString(BuildingUpgradeType type);

}  // namespace Veltrane
