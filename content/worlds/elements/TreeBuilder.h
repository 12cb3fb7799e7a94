#pragma once

#include "content/worlds/WorldBuilder.h"

namespace content {

// A tree to chop: a trunk on the "Hittable" layer. The gathering module makes
// it a resource source that drops wood.
class TreeBuilder {
public:
    static constexpr const char* kGroup = "Trees";
    static constexpr float kTrunkRadius = 0.4f;
    static constexpr float kTrunkHeight = 3.0f;
    static engine::GameObject* Build(WorldBuilder& world, engine::Vector3 position);
};

}  // namespace content
