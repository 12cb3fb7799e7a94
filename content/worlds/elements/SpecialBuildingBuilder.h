#pragma once

#include <string>

#include "content/worlds/WorldBuilder.h"
#include "content/worlds/elements/UnlockChainBuilder.h"
#include "game/buildings/BridgeBuildingBehavior.h"
#include "game/buildings/BuildingComplexBehavior.h"
#include "game/buildings/RampBuildingBehavior.h"
#include "game/buildings/RowboatBuilding.h"
#include "game/buildings/TentBuilding.h"
#include "game/world/SubworldEntrance.h"

namespace content {

// Buildings bought for what they are: a tent over a sub-world's door, a
// rowboat at the water, a ramp and a bridge the player walks over. Each
// stands on its own site with an unlock chain; with no price it stands open
// from the first load.
class SpecialBuildingBuilder {
public:
    static constexpr const char* kGroup = "Special Buildings";
    // The steps of a ramp rise no more than a walked step.
    static constexpr float kRampStepHeight = 0.3f;
    static constexpr float kRampStepDepth = 1.0f;
    static constexpr float kBridgeDeckHeight = 0.3f;

    template <class Building>
    struct Site {
        Building* building = nullptr;
        Veltrane::BuildingComplexBehavior* chain = nullptr;
    };

    // The tent stands around the door and keeps it.
    static Site<Veltrane::TentBuilding> Tent(WorldBuilder& world, Veltrane::SubworldEntrance& entrance,
                                             const UnlockChainSettings& unlock);
    // Moored at `mooring`, turned by `yaw` degrees.
    static Site<Veltrane::RowboatBuilding> Rowboat(WorldBuilder& world, engine::Vector3 mooring, float yaw,
                                                   const UnlockChainSettings& unlock);
    // Steps from the ground at `foot` up to `height`, rising along +x (or -x
    // when `towardsWest`).
    static Site<Veltrane::RampBuildingBehavior> Ramp(WorldBuilder& world, engine::Vector3 foot, float height,
                                                     float width, bool towardsWest, const UnlockChainSettings& unlock);
    // A deck just above the ground from `west` to `east` (the same z).
    static Site<Veltrane::BridgeBuildingBehavior> Bridge(WorldBuilder& world, engine::Vector3 west,
                                                         engine::Vector3 east, float width,
                                                         const UnlockChainSettings& unlock);
};

}  // namespace content
