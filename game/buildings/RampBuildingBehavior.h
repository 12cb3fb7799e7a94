#pragma once

#include "game/buildings/BuildingBehavior.h"

namespace Veltrane {

// A ramp up a ledge: once opened it stands in its opened look and the
// navigation mesh takes it in.
class RampBuildingBehavior : public BuildingBehavior {};

}  // namespace Veltrane
