#pragma once

#include "engine/core/Component.h"

namespace Veltrane {

// Marks the object tools are placed on while their placement is tuned.
class ToolsPlacementHelper : public engine::Component {};

}  // namespace Veltrane
