#pragma once

#include "content/worlds/WorldBuilder.h"

namespace content {

// A locked ground tile: land beyond the clearing that the unlock chain opens.
// Kept inactive, so its ground is not walkable until it opens.
class GroundTileBuilder {
public:
    static constexpr const char* kGroup = "Ground Tiles";
    static engine::GameObject* Build(WorldBuilder& world, engine::Vector3 centreOnTop, engine::Vector2 size);
};

}  // namespace content
