#pragma once

#include "game/core/utils/DuoFloat.h"
#include "game/core/utils/DuoVector3.h"

namespace Veltrane {

// How the pieces of a broken stage fly apart and shrink away.
class ResourceHarvestStageData {
public:
    // A piece's mass is its box volume times this.
    float weightMultiplier = 1.0f;
    float drag = 10.0f;
    float angularDrag = 0.5f;
    // The physics engine's own gravity on flying pieces.
    bool useBildInGravity = true;
    // Extra vertical acceleration at each physics step.
    float customGravity = -40.0f;
    DuoFloat explosionForce{16.0f, 24.0f};
    float explosionRadius = 0.0f;
    float upwardForceModifier = 0.01f;
    DuoVector3 angularForce{{-10.0f, -10.0f, -10.0f}, {10.0f, 10.0f, 10.0f}};
    float scaleDelay = 0.3f;
    float scaleDuration = 0.7f;
};

}  // namespace Veltrane
