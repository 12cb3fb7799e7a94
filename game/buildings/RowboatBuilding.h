#pragma once

#include "game/buildings/BuildingBehavior.h"

namespace Veltrane {

// A rowboat moored at the water's edge: opening it is the whole point, it only
// shows its opened look.
class RowboatBuilding : public BuildingBehavior {};

}  // namespace Veltrane
