#pragma once

#include "engine/ui/Graphic.h"

namespace Veltrane {

// An invisible pointer catcher: it takes part in raycasts like any graphic
// but has no geometry, so covering an area with it costs no drawing.
class RaycastGraphics : public engine::Graphic {
public:
    // Nothing is ever drawn, whatever asks for a redraw.
    int VertexCount() const { return 0; }
    void SetVerticesDirty() {}
    void SetMaterialDirty() {}
};

}  // namespace Veltrane
