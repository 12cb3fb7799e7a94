/*
 * Lays out a small island in one pass. The save name and environment preset go onto the world root
 * first, then a 16 by 16 ground, the spawn point, three trees, a pond and a jetty are added
 * through one shared WorldBuilder. The jetty carries the index of the world it leads to, so the
 * level holds its own way out.
 */
#include "content/worlds/IslandWorld.h"

#include <array>

#include "content/worlds/WorldBuilder.h"
#include "content/worlds/elements/GroundBuilder.h"
#include "content/worlds/elements/PondBuilder.h"
#include "content/worlds/elements/TreeBuilder.h"
#include "content/worlds/elements/WorldChangeZoneBuilder.h"

namespace content {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr Vector2 kIslandSize{16.0f, 16.0f};
constexpr Vector3 kSpawnPoint{0.0f, 0.0f, -4.0f};
constexpr std::array kTrees = {
    Vector3{-4.0f, 0.0f, 3.0f},
    Vector3{3.0f, 0.0f, 4.0f},
    Vector3{-2.0f, 0.0f, 6.0f},
};
// West of the spawn point: the way back to the clearing (the first world of
// the database), without a raft.
constexpr Vector3 kJetty{-4.0f, 0.0f, -4.0f};
constexpr int kClearingWorldIndex = 0;

}  // namespace

void IslandWorld::Build(engine::Scene& scene) {
    WorldBuilder world(scene, kSceneName);
    Veltrane::WorldBehavior& root = world.Root();
    root.worldSaveName = kSaveName;
    root.environmentPresetType = Veltrane::EnvironmentPresetType::World2;

    GroundBuilder::Build(world, {0.0f, 0.0f, 0.0f}, kIslandSize);
    world.SetSpawnPoint(kSpawnPoint);
    for (const Vector3& at : kTrees) TreeBuilder::Build(world, at);
    PondBuilder::Build(world, {4.0f, 0.0f, -3.0f}, {3.0f, 3.0f}, 1.0f);
    WorldChangeZoneBuilder::Build(world, "Jetty", kJetty, kClearingWorldIndex, false);

    // Comes after every builder call, since the elements are registered here and must exist by
    // then.
    world.Finish();
}

}  // namespace content
