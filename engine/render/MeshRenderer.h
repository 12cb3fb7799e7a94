#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// A renderer for a model's surface.
class MeshRenderer : public Renderer {};

}  // namespace engine
