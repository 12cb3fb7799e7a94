#pragma once

#include "game/buildings/BuildingBehavior.h"

namespace Veltrane {

// A building that only carries upgrades: they reach the upgrades page through
// the building's own initialisation.
class UpgradesBuilding : public BuildingBehavior {};

}  // namespace Veltrane
