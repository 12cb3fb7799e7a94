#pragma once

#include "content/worlds/WorldBuilder.h"

namespace content {

// The camp-fire site: the safe area around the fire, a trigger on the ground.
// The camp-fire module puts the fire and its barrier here.
class CampFireSiteBuilder {
public:
    static constexpr const char* kGroup = "Camp";
    static engine::GameObject* Build(WorldBuilder& world, engine::Vector3 position, float safeRadius);
};

}  // namespace content
