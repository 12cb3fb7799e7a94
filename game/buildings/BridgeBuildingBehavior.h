#pragma once

#include "game/buildings/BuildingBehavior.h"

namespace Veltrane {

// A bridge over water: once opened it stands in its opened look and the
// navigation mesh takes it in.
class BridgeBuildingBehavior : public BuildingBehavior {};

}  // namespace Veltrane
