#pragma once

#include "content/worlds/WorldBuilder.h"
#include "game/world/WorldChangeRaftBehavior.h"
#include "game/world/WorldChangeZoneBehavior.h"

namespace content {

// A jetty that leads to another world: a trigger the player walks onto, and
// optionally the raft beside it that carries the player off.
class WorldChangeZoneBuilder {
public:
    static constexpr const char* kGroup = "World Change Zones";
    static constexpr engine::Vector3 kTriggerSize{2.0f, 2.0f, 2.0f};
    static constexpr float kRaftRideSeconds = 2.0f;

    struct Zone {
        Veltrane::WorldChangeZoneBehavior* zone = nullptr;
        Veltrane::WorldChangeRaftBehavior* raft = nullptr;
    };

    static Zone Build(WorldBuilder& world, const std::string& name, engine::Vector3 position, int worldIndex,
                      bool withRaft);
};

}  // namespace content
