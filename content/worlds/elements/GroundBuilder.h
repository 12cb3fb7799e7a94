#pragma once

#include "content/worlds/WorldBuilder.h"

namespace content {

// Open walkable ground: a slab of the ground area with a collider on the
// "Ground" layer, its top face at the given height.
class GroundBuilder {
public:
    static constexpr const char* kGroup = "Ground";
    static engine::GameObject* Build(WorldBuilder& world, engine::Vector3 centreOnTop, engine::Vector2 size);
};

}  // namespace content
