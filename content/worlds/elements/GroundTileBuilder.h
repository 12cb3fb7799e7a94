#pragma once

#include "content/worlds/WorldBuilder.h"
#include "content/worlds/elements/UnlockChainBuilder.h"
#include "game/buildings/GroundTileBehavior.h"
#include "game/buildings/GroundTileComplexBehavior.h"

namespace content {

// A locked ground tile: land beyond the clearing that its unlock chain
// opens. Its ground is kept inactive, so it is not walkable until it opens;
// a fence stands on its edge until then.
class GroundTileBuilder {
public:
    static constexpr const char* kGroup = "Ground Tiles";

    struct Tile {
        Veltrane::GroundTileBehavior* tile = nullptr;
        Veltrane::GroundTileComplexBehavior* chain = nullptr;
    };

    static Tile Build(WorldBuilder& world, engine::Vector3 centreOnTop, engine::Vector2 size,
                      const UnlockChainSettings& unlock);
};

}  // namespace content
