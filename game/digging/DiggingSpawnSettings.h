#pragma once

#include "game/core/utils/DuoFloat.h"
#include "game/digging/PrefabsWeightedList.h"

namespace Veltrane {

// How a world spawns its digging spots: the delay between spawns and how many
// spots are active at the start and at most, and the spot templates by weight.
class DiggingSpawnSettings {
public:
    DuoFloat spawnDelay{60.0f, 60.0f};
    int startActivePoints = 2;
    int maxActivePoints = 3;
    PrefabsWeightedList prefabs;

    const DuoFloat& SpawnDelay() const { return spawnDelay; }
    int StartActivePoints() const { return startActivePoints; }
    int MaxActivePoints() const { return maxActivePoints; }
    const PrefabsWeightedList& Prefabs() const { return prefabs; }
};

}  // namespace Veltrane
