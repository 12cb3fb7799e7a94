#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Keeps screen-space canvases fitted to the screen at the start of a frame.
class CanvasSystem : public EngineSystem {
public:
    void FrameBegin() override;
};

}  // namespace engine
