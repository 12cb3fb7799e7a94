#pragma once

#include "content/worlds/WorldBuilder.h"

namespace content {

// A berry bush, shaken bare-handed for berries, which the player eats as soon
// as it has them; on the "Hittable" layer, one hit at a time.
class BerryBushBuilder {
public:
    static constexpr const char* kGroup = "Berry Bushes";
    static constexpr int kHittableId = 4;
    static constexpr int kHitsToDestroy = 2;
    static constexpr float kRespawnSeconds = 12.0f;
    static constexpr int kBerries = 2;
    static engine::GameObject* Build(WorldBuilder& world, engine::Vector3 position);
};

}  // namespace content
