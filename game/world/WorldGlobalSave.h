#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/save/ISaveObject.h"

namespace Veltrane {

// The record "worldGlobal": which world is current, and the worlds visited.
class WorldGlobalSave : public ISaveObject {
public:
    static constexpr const char* kSaveKey = "worldGlobal";

    // Visited world numbers, each at most once.
    std::vector<std::int32_t> alreadyVisitedWorlds;
    // The id of the current world; empty until a world is chosen.
    std::string worldID;
    std::string activeMissionName;

    void Flush() override {}
    void Fields(RecordFields& fields) override {
        fields.Field("alreadyVisitedWorlds", alreadyVisitedWorlds);
        fields.Field("worldID", worldID);
        fields.Field("activeMissionName", activeMissionName);
    }
};

}  // namespace Veltrane
