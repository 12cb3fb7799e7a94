/*
 * Runs the spawning of digging spots as a routine that sleeps, checks the count and calls
 * SpawnPoint. The lists of spots and points are static and shared: spawn points enter themselves,
 * SpawnPoint adds each spot it makes, and OnDiggingPointCollected takes a spot out once its point
 * is done with it. Activate starts the loop; Disable stops it but leaves the spots standing.
 */
#include "game/digging/DiggingController.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/digging/DiggingSpawnPoint.h"
#include "game/digging/DiggingSpotBehavior.h"
#include "game/digging/WeightedChoice.h"

namespace Veltrane {

engine::Ref<DiggingController> DiggingController::instance;
std::vector<engine::Ref<DiggingSpotBehavior>> DiggingController::activeDiggingPoints;
std::vector<engine::Ref<DiggingSpawnPoint>> DiggingController::registeredSpawnPoints;
int DiggingController::unloadCount = 0;

void DiggingController::Activate(const DiggingSpawnSettings& spawnSettings) {
    settings = spawnSettings;
    isActive = true;
    // A second Activate replaces the running loop; otherwise two would spawn side by side.
    StopSpawnRoutine();
    spawnRoutine = StartRoutine(SpawnRoutine());
}

void DiggingController::Disable() {
    isActive = false;
    StopSpawnRoutine();
}

void DiggingController::StopSpawnRoutine() {
    if (spawnRoutine) StopRoutine(spawnRoutine);
    spawnRoutine = {};
}

engine::Routine DiggingController::SpawnRoutine() {
    for (int i = 0; i < settings.startActivePoints; ++i) SpawnPoint();
    while (isActive) {
        co_await engine::Wait::Seconds(settings.spawnDelay.Random());
        // The controller may have been disabled during the wait.
        if (!isActive) break;
        if (static_cast<int>(activeDiggingPoints.size()) <= settings.maxActivePoints) SpawnPoint();
    }
}

void DiggingController::SpawnPoint() {
    // Refs whose point is gone must go first, because the loop below dereferences each one.
    std::erase_if(registeredSpawnPoints, [](const auto& point) { return !point; });
    if (registeredSpawnPoints.empty()) return;
    const std::optional<engine::Ref<engine::ObjectTemplate>> prefab = settings.prefabs.GetRandomItem();
    if (!prefab || !*prefab) {
        engine::Log::Error(kNoPrefabsError);
        return;
    }

    // The free points in a random order: each gets a random key.
    std::vector<std::pair<float, DiggingSpawnPoint*>> keyed;
    for (const auto& point : registeredSpawnPoints)
        if (point->IsActive()) keyed.emplace_back(engine::Random::Value(), point.get());
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The index counts within keyed, the free points, not within registeredSpawnPoints.
    const std::optional<std::size_t> chosen =
        WeightedChoice::PickIndex(keyed, [](const auto& entry) { return entry.second->SpawnPriorityWeight(); });
    if (!chosen) return;

    // Spawn gives null when the template carries no spot, and nothing is counted then.
    if (DiggingSpotBehavior* spot = keyed[*chosen].second->Spawn(prefab->get())) activeDiggingPoints.emplace_back(spot);
}

void DiggingController::OverrideSpawnSettings(const DiggingSpawnSettings* overriding) {
    // The running loop is not restarted; it reads the new delay, maximum and templates at its next
    // use of them.
    if (overriding != nullptr && instance) instance->settings = *overriding;
}

void DiggingController::RegisterSpawnPoint(DiggingSpawnPoint* point) { registeredSpawnPoints.emplace_back(point); }

void DiggingController::OnDiggingPointCollected(DiggingSpotBehavior* spot) {
    // Empty refs are swept out too, so spots that are gone do not hold back the spawning.
    std::erase_if(activeDiggingPoints, [spot](const auto& active) { return active.get() == spot || !active; });
}

void DiggingController::Unload() {
    activeDiggingPoints.clear();
    registeredSpawnPoints.clear();
    ++unloadCount;
}

void DiggingController::Reset() {
    instance.reset();
    activeDiggingPoints.clear();
    registeredSpawnPoints.clear();
    unloadCount = 0;
}

namespace {

const engine::ResetHook kResetHook{"DiggingController", &DiggingController::Reset};

}  // namespace

}  // namespace Veltrane
