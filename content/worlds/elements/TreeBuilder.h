#pragma once

#include "content/worlds/WorldBuilder.h"

namespace content {

// A tree to chop: a trunk on the "Hittable" layer, a resource source of wood
// whose crown, trunk and stump break in turn.
class TreeBuilder {
public:
    static constexpr const char* kGroup = "Trees";
    static constexpr float kTrunkRadius = 0.4f;
    static constexpr float kTrunkHeight = 3.0f;
    static constexpr int kHittableId = 1;
    static constexpr int kHitsToDestroy = 6;
    static constexpr float kRespawnSeconds = 10.0f;
    static constexpr int kWood = 9;
    static engine::GameObject* Build(WorldBuilder& world, engine::Vector3 position);
};

}  // namespace content
