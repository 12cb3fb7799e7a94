#pragma once

#include <string>

#include "content/worlds/WorldBuilder.h"
#include "engine/core/ObjectTemplate.h"
#include "game/digging/DiggingSpawnPoint.h"

namespace content {

// Digging: the mound template (stone and fiber, now and then a chest of
// wood and berries), the world's spawn settings, and the spawn points, free
// ones for the controller and fixed ones with a mound of their own.
class DiggingBuilder {
public:
    static constexpr const char* kGroup = "Digging";
    static constexpr float kChestChance = 0.25f;

    static engine::ObjectTemplate& SpotTemplate();

    // A spot every 40 to 60 s, two at the start, at most three (then one
    // more) out at once.
    static void SetSpawnSettings(WorldBuilder& world);
    static Veltrane::DiggingSpawnPoint* BuildPoint(WorldBuilder& world, engine::Vector3 position, int weight = 1);
    static Veltrane::DiggingSpawnPoint* BuildFixedPoint(WorldBuilder& world, engine::Vector3 position,
                                                        const std::string& saveId);
};

}  // namespace content
