#pragma once

#include "content/worlds/WorldBuilder.h"
#include "engine/math/Vector3.h"

namespace content {

// A reward zone that gives the axe a new look: a player who stays in it is
// offered a rewarded ad (with forced ads off the look changes at once).
class AxeZoneBuilder {
public:
    static constexpr const char* kGroup = "Rewards";
    // Which of the axe's pictures the zone gives.
    static constexpr int kPicture = 1;
    static engine::GameObject* Build(WorldBuilder& world, engine::Vector3 position, float radius);
};

}  // namespace content
