#pragma once

namespace Veltrane {

// Where an upgrade belongs: to the player for every world, or to one building.
enum class UpgradeType : int {
    Global = 0,
    Local = 1,
};

}  // namespace Veltrane
