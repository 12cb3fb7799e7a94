#pragma once

#include "content/worlds/WorldBuilder.h"

namespace content {

// A patch of grass that bends away from the player. The world's patches
// share one group, which carries the foliage controller publishing where
// the player is.
class FoliageBuilder {
public:
    static constexpr const char* kGroup = "Foliage";
    static constexpr float kBendRadius = 1.5f;
    static engine::GameObject* Build(WorldBuilder& world, engine::Vector3 position);
};

}  // namespace content
