#pragma once

#include "content/worlds/WorldBuilder.h"
#include "game/world/SubworldBehavior.h"
#include "game/world/SubworldEntrance.h"

namespace content {

// The door of a sub-world in its world: a box trigger the player walks into,
// and the point in front of it where the player comes back out.
class SubworldEntranceBuilder {
public:
    static constexpr const char* kGroup = "Subworld Entrances";
    static constexpr engine::Vector3 kTriggerSize{2.0f, 2.0f, 1.0f};

    // `exitPoint` must lie outside the trigger.
    static Veltrane::SubworldEntrance* Build(WorldBuilder& world, const std::string& name,
                                             Veltrane::SubworldBehavior& subworld, engine::Vector3 position,
                                             engine::Vector3 exitPoint, float exitYaw = 0.0f);
};

}  // namespace content
