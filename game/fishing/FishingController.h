#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Veltrane {

// The fishing places of the loaded world. The game controller publishes it;
// it spawns the places when a world has loaded and drops them when the world
// unloads. The places themselves join it later.
class FishingController : public engine::Component {
public:
    static engine::Ref<FishingController> instance;

    void SpawnFishingPlaces();
    int SpawnCount() const { return spawnCount; }

    static void Unload();
    static int UnloadCount() { return unloadCount; }

    static void Reset();

private:
    int spawnCount = 0;
    static int unloadCount;
};

}  // namespace Veltrane
