/*
 * Finds a world in the ordered list by id or by index and falls back to a listed world when the
 * request matches none, so null comes back only for an empty list, with an error logged. The
 * returned pointers lead into `worlds` and hold only while that vector is unchanged.
 */
#include "game/world/WorldsDatabase.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace Veltrane {

const WorldData* WorldsDatabase::GetWorldByID(std::string_view id) const {
    if (worlds.empty()) {
        engine::Log::Error("[WorldsDatabase]: the database lists no world");
        return nullptr;
    }
    if (!id.empty())
        for (const WorldData& world : worlds)
            if (world.id == id) return &world;
    return &worlds.front();
}

const WorldData* WorldsDatabase::GetWorldByIndex(int index) const {
    if (worlds.empty()) {
        engine::Log::Error("[WorldsDatabase]: the database lists no world");
        return nullptr;
    }
    if (IsWorldExists(index)) return &worlds[static_cast<size_t>(index)];
    return &worlds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(worlds.size())))];
}

// With three worlds, 0 to 2 exist, while -1 and 3 send GetWorldByIndex to its random draw.
bool WorldsDatabase::IsWorldExists(int index) const { return index >= 0 && index < static_cast<int>(worlds.size()); }

}  // namespace Veltrane
