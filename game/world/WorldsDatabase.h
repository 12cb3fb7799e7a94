#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "game/world/WorldData.h"

namespace Veltrane {

// Every world of the game, in order; the first is where a new game starts. It
// must list at least one world.
class WorldsDatabase : public engine::Asset {
public:
    using engine::Asset::Asset;

    std::vector<WorldData> worlds;

    const std::vector<WorldData>& Worlds() const { return worlds; }

    // The first world with exactly that id; the first world of all when the
    // id is empty or names none. Null only for an empty database.
    const WorldData* GetWorldByID(std::string_view id) const;
    // The world at the index; outside the list, one drawn at random.
    const WorldData* GetWorldByIndex(int index) const;
    bool IsWorldExists(int index) const;
};

}  // namespace Veltrane
