#pragma once

#include "game/buildings/AbstractComplexBehavior.h"
#include "game/buildings/GroundTileBehavior.h"
#include "game/buildings/PurchasePoint.h"

namespace Veltrane {

// The unlock chain of a closed ground tile; it initialises before its first
// frame, so the world's first navigation mesh already holds an open tile.
class GroundTileComplexBehavior : public AbstractComplexBehavior<GroundTileBehavior, PurchasePoint> {
protected:
    void OnFirstFrame() override { Init(); }
};

}  // namespace Veltrane
