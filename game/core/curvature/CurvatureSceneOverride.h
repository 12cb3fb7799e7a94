#pragma once

#include "engine/core/Component.h"

namespace Veltrane {

// A world's own bending of the curved world, applied while the world is
// loaded. The curvature values and their manager join it later.
class CurvatureSceneOverride : public engine::Component {
public:
    void Apply();
    void Clear();

    bool IsApplied() const { return isApplied; }

private:
    bool isApplied = false;
};

}  // namespace Veltrane
