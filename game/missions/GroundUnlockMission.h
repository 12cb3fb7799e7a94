#pragma once

#include "engine/core/Ref.h"
#include "game/buildings/GroundTileComplexBehavior.h"
#include "game/missions/UnlockChainMission.h"

namespace Veltrane {

// Waits for a closed ground tile to be paid for (and built, when it asks for
// that) and opened.
class GroundUnlockMission final : public UnlockChainMission<GroundTileComplexBehavior> {
public:
    // Set on the component.
    engine::Ref<GroundTileComplexBehavior> groundTile;

    GroundTileComplexBehavior* GroundTile() const { return groundTile.get(); }

    const char* SaveClassName() const override { return "Veltrane.GroundUnlockMission"; }

protected:
    GroundTileComplexBehavior* Chain() const override { return groundTile.get(); }
};

}  // namespace Veltrane
