/*
 * Hands the start of each frame to Canvas::RefreshAll, which refits the root canvases.
 */
#include "engine/ui/CanvasSystem.h"

#include "engine/ui/Canvas.h"

namespace engine {

void CanvasSystem::FrameBegin() { Canvas::RefreshAll(); }

}  // namespace engine
