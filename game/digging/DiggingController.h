#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "game/digging/DiggingSpawnSettings.h"

namespace Veltrane {

class DiggingSpawnPoint;
class DiggingSpotBehavior;

// Keeps a few digging spots in the loaded world: a first batch when the world
// has loaded, then one more after each drawn delay while the count of spots
// is at most the maximum (so the maximum plus one can be out at once). Each
// spot's template is drawn by weight, and its point by weight among the free
// points, taken in a random order.
class DiggingController : public engine::Component {
public:
    static constexpr const char* kNoPrefabsError = "There are no linked digging point prefabs for the current world!";

    static engine::Ref<DiggingController> instance;
    static std::vector<engine::Ref<DiggingSpotBehavior>> activeDiggingPoints;
    static std::vector<engine::Ref<DiggingSpawnPoint>> registeredSpawnPoints;

    void Initialise() { instance = this; }
    void Activate(const DiggingSpawnSettings& settings);
    void Disable();
    bool IsActive() const { return isActive; }
    const DiggingSpawnSettings& Settings() const { return settings; }

    // Makes one spot, when a template and a free point are there.
    void SpawnPoint();

    static void OverrideSpawnSettings(const DiggingSpawnSettings* settings);
    static void RegisterSpawnPoint(DiggingSpawnPoint* point);
    static void OnDiggingPointCollected(DiggingSpotBehavior* spot);
    static void Unload();
    static int UnloadCount() { return unloadCount; }

    static void Reset();

private:
    engine::Routine SpawnRoutine();
    void StopSpawnRoutine();

    bool isActive = false;
    DiggingSpawnSettings settings;
    engine::RoutineHandle spawnRoutine;
    static int unloadCount;
};

}  // namespace Veltrane
