#include "content/worlds/elements/DemoSpecialBuildingsBuilder.h"

#include "content/worlds/elements/PondBuilder.h"
#include "content/worlds/elements/SpecialBuildingBuilder.h"

namespace content {

namespace {

using Veltrane::CurrencyType;

// The plateau's top stands a unit above the ground; its west edge is at x 3.5.
constexpr float kPlateauHeight = 1.0f;
constexpr float kRampWidth = 2.0f;
constexpr float kBridgeWidth = 1.6f;

UnlockChainSettings Priced(const char* id, engine::Vector3 purchasePoint, int coins) {
    return {id, {{CurrencyType::Coins, coins}}, purchasePoint, false, 0, {}};
}

}  // namespace

void DemoSpecialBuildingsBuilder::Build(WorldBuilder& world, Veltrane::SubworldEntrance& tentEntrance) {
    // Pitched before the player ever arrives: its door lets the player in at once.
    SpecialBuildingBuilder::Tent(world, tentEntrance, {"tent", {}, tentEntrance.transform()->position(), false, 0, {}});
    SpecialBuildingBuilder::Rowboat(world, kRowboatMooring, 90.0f, Priced("rowboat", kRowboatPurchase, 3));
    SpecialBuildingBuilder::Ramp(world, kRampFoot, kPlateauHeight, kRampWidth, false, Priced("ramp", kRampPurchase, 2));
    PondBuilder::Build(world, kCreek, kCreekWater, kCreekShore);
    SpecialBuildingBuilder::Bridge(world, kBridgeNorth, kBridgeSouth, kBridgeWidth,
                                   Priced("bridge", kBridgePurchase, 2));
}

}  // namespace content
