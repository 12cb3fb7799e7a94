#pragma once

#include "content/worlds/WorldBuilder.h"

namespace content {

// The camp-fire site: the fire, with the safe area around it as a trigger on
// the ground, its flames, the gauge of its burn time over it and the flying
// wood pieces it takes in.
class CampFireSiteBuilder {
public:
    static constexpr const char* kGroup = "Camp";
    static constexpr float kGlowRange = 8.0f;
    static constexpr float kGaugeHeight = 2.5f;
    static engine::GameObject* Build(WorldBuilder& world, engine::Vector3 position, float safeRadius);
};

}  // namespace content
