#pragma once

#include "engine/core/Component.h"
#include "game/core/curvature/CurveData.h"

namespace Veltrane {

// A world's own bending of the curved world, put in force while the player is
// in that world. Without a manager in the game scene it does nothing.
class CurvatureSceneOverride : public engine::Component {
public:
    // Set on the component (scene data).
    CurveData data;

    void Apply();
    void Clear();

    // Applied by its world and not cleared since.
    bool IsApplied() const { return isApplied; }

private:
    bool isApplied = false;
};

}  // namespace Veltrane
