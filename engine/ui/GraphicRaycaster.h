#pragma once

#include "engine/core/Component.h"

namespace engine {

// Lets the event system hit the graphics of the canvas on its object (and of
// nested canvases that have no raycaster of their own). Disabling it makes
// those graphics let pointers through.
class GraphicRaycaster : public Component {};

}  // namespace engine
