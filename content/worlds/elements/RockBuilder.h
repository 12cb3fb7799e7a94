#pragma once

#include "content/worlds/WorldBuilder.h"

namespace content {

// A rock to mine: a boulder on the "Hittable" layer. The gathering module
// makes it a resource source that drops stone.
class RockBuilder {
public:
    static constexpr const char* kGroup = "Rocks";
    static engine::GameObject* Build(WorldBuilder& world, engine::Vector3 position);
};

}  // namespace content
