#pragma once

#include "content/worlds/WorldBuilder.h"
#include "game/fishing/FishingPlaceBehavior.h"

namespace content {

// Fishing places on the water: a ring of bubbles while fish are there, a
// splash for each catch, and the point where the float lands.
class FishingPlaceBuilder {
public:
    static constexpr const char* kGroup = "Fishing Places";
    static constexpr int kHitsToDestroy = 3;
    static constexpr float kRespawnSeconds = 20.0f;

    static Veltrane::FishingPlaceBehavior* Build(WorldBuilder& world, engine::Vector3 position);
};

}  // namespace content
