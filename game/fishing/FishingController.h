#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Veltrane {

class FishingPlaceBehavior;

// The fishing places of the loaded world: the places register while their
// ground is open, and a share of them is kept active (at least one). A place
// that is used up or whose lifetime ends hands its activity to another.
class FishingController : public engine::Component {
public:
    static constexpr float kDefaultSpawnPercent = 0.5f;

    static engine::Ref<FishingController> instance;
    static std::vector<engine::Ref<FishingPlaceBehavior>> registeredFishingPlaces;

    // Set on the component: the share of registered places kept active.
    float spawnPercent = kDefaultSpawnPercent;
    float SpawnPercent() const { return spawnPercent; }

    void Initialise() { instance = this; }
    // The world has loaded: the first places of a shuffled registry start.
    void SpawnFishingPlaces();
    int SpawnCount() const { return spawnCount; }

    static void AddFishingPlace(FishingPlaceBehavior* place, bool spawnIfRequired);
    static void RemoveFishingPlace(FishingPlaceBehavior* place);
    // Starts the first place that may start, from a random one on in turn.
    static void SpawnRandomFishingPlace();
    // How many of `count` places should be active: the share rounded to the
    // nearest whole number (halves to even), at least one.
    static int TargetCount(int count);

    static void Unload();
    static int UnloadCount() { return unloadCount; }

    static void Reset();

private:
    static float CurrentSpawnPercent();

    int spawnCount = 0;
    static int unloadCount;
};

}  // namespace Veltrane
