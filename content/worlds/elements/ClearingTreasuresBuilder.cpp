#include "content/worlds/elements/ClearingTreasuresBuilder.h"

#include <array>

#include "content/worlds/elements/ChestBuilder.h"
#include "content/worlds/elements/DiggingBuilder.h"
#include "content/worlds/elements/FishingPlaceBuilder.h"

namespace content {

namespace {

using engine::Vector3;
using Veltrane::CurrencyType;

ChestBuilder::Settings ClearingChest() {
    return {"chest_clearing",
            {{CurrencyType::Stone, 4}, {CurrencyType::Fiber, 3}},
            2,
            Veltrane::ChestBehavior::UnlockType::Unlocked,
            {}};
}
ChestBuilder::Settings PondChest() {
    return {"chest_pond",
            {{CurrencyType::Wood, 6}, {CurrencyType::Stone, 4}},
            2,
            Veltrane::ChestBehavior::UnlockType::Purchase,
            {CurrencyType::Coins, 8}};
}
// The pond chest's smaller neighbour on the bank: a player standing between
// the two can pay for either.
ChestBuilder::Settings PondBankChest() {
    return {"chest_pond_east",
            {{CurrencyType::Wood, 4}, {CurrencyType::Stone, 2}},
            2,
            Veltrane::ChestBehavior::UnlockType::Purchase,
            {CurrencyType::Coins, 4}};
}
ChestBuilder::SpawnerSettings EastChest() {
    return {{"chest_spawner_east",
             {{CurrencyType::Wood, 6}, {CurrencyType::Berries, 2}},
             2,
             Veltrane::ChestBehavior::UnlockType::Unlocked,
             {}},
            0.5f,
            {30.0f, 60.0f},
            {120.0f, 180.0f}};
}

// All off the paths the road walks before it comes to them.
constexpr Vector3 kClearingChest{-13.5f, 0.0f, -9.0f};
constexpr Vector3 kPondChestOffset{-4.0f, 0.0f, 6.0f};
constexpr Vector3 kPondBankChestOffset{-2.0f, 0.0f, 6.5f};
constexpr Vector3 kSpawnerChest{16.0f, 0.0f, 6.0f};
constexpr Vector3 kFixedDiggingSpot{-15.0f, 0.0f, -4.0f};
constexpr std::array kDiggingPoints = {
    Vector3{-17.0f, 0.0f, -10.0f},
    Vector3{-16.0f, 0.0f, 2.0f},
    Vector3{16.0f, 0.0f, -6.0f},
    Vector3{17.0f, 0.0f, 10.0f},
};
// Both within a rod's cast of one spot on the west shore, a little in from
// the water's edge, south of where the road swims across.
constexpr float kFishingInset = 0.6f;
constexpr std::array kFishingOffsets = {-1.5f, -2.4f};

}  // namespace

void ClearingTreasuresBuilder::Build(WorldBuilder& world, engine::Vector3 pondCentre, engine::Vector2 pondWater) {
    ChestBuilder::Build(world, kClearingChest, ClearingChest());
    ChestBuilder::Build(world, pondCentre + kPondChestOffset, PondChest());
    ChestBuilder::Build(world, pondCentre + kPondBankChestOffset, PondBankChest());
    ChestBuilder::BuildSpawner(world, kSpawnerChest, EastChest());

    DiggingBuilder::SetSpawnSettings(world);
    for (const Vector3& at : kDiggingPoints) DiggingBuilder::BuildPoint(world, at);
    DiggingBuilder::BuildFixedPoint(world, kFixedDiggingSpot, "dig_clearing");

    const float westEdge = pondCentre.x - pondWater.x * 0.5f;
    for (float along : kFishingOffsets)
        FishingPlaceBuilder::Build(world, {westEdge + kFishingInset, pondCentre.y, pondCentre.z + along});
}

}  // namespace content
