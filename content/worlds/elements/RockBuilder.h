#pragma once

#include "content/worlds/WorldBuilder.h"

namespace content {

// A rock to mine: a boulder on the "Hittable" layer, a resource source of
// stone whose top breaks before its base.
class RockBuilder {
public:
    static constexpr const char* kGroup = "Rocks";
    static constexpr int kHittableId = 2;
    static constexpr int kHitsToDestroy = 8;
    static constexpr float kRespawnSeconds = 15.0f;
    static constexpr int kStone = 6;
    static engine::GameObject* Build(WorldBuilder& world, engine::Vector3 position);
};

}  // namespace content
