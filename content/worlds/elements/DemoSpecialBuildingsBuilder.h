#pragma once

#include "content/worlds/WorldBuilder.h"
#include "game/world/SubworldEntrance.h"

namespace content {

// The demo world's special buildings: the tent over the sub-world's door
// (standing from the start), the rowboat on the pond's west shore, the ramp up
// the plateau's west side, and the bridge over the creek in the
// south-east corner, each bought with coins at the end of the main road.
class DemoSpecialBuildingsBuilder {
public:
    static constexpr engine::Vector3 kRowboatMooring{8.25f, 0.0f, 0.0f};
    static constexpr engine::Vector3 kRowboatPurchase{6.5f, 0.0f, 1.5f};
    static constexpr engine::Vector3 kRampFoot{0.5f, 0.0f, -13.0f};
    static constexpr engine::Vector3 kRampPurchase{-0.5f, 0.0f, -10.5f};
    static constexpr engine::Vector3 kCreek{16.0f, 0.0f, -16.0f};
    static constexpr engine::Vector2 kCreekWater{6.0f, 1.5f};
    static constexpr float kCreekShore = 0.5f;
    static constexpr engine::Vector3 kBridgeSouth{15.0f, 0.0f, -19.0f};
    static constexpr engine::Vector3 kBridgeNorth{15.0f, 0.0f, -13.0f};
    static constexpr engine::Vector3 kBridgePurchase{15.0f, 0.0f, -11.5f};

    static void Build(WorldBuilder& world, Veltrane::SubworldEntrance& tentEntrance);
};

}  // namespace content
