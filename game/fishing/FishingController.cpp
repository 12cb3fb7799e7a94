/*
 * Holds a static registry of fishing places and spawns a share of them. SpawnFishingPlaces picks a
 * random set from the whole registry, while AddFishingPlace tops the number up as places join.
 * Both take their target from TargetCount, which works without an instance by using the default
 * percent.
 */
#include "game/fishing/FishingController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Random.h"
#include "game/core/utils/CoreExtensions.h"
#include "game/fishing/FishingPlaceBehavior.h"

namespace Veltrane {

engine::Ref<FishingController> FishingController::instance;
std::vector<engine::Ref<FishingPlaceBehavior>> FishingController::registeredFishingPlaces;
int FishingController::unloadCount = 0;

float FishingController::CurrentSpawnPercent() { return instance ? instance->spawnPercent : kDefaultSpawnPercent; }

// At a percent of 0.5, 5 places give 2.5 and so 2, while 7 give 3.5 and so 4.
int FishingController::TargetCount(int count) {
    // Single precision, rounded under the default mode: halves go to even.
    const float share = CurrentSpawnPercent() * static_cast<float>(count);
    const int rounded = static_cast<int>(std::nearbyint(share));
    // Wants at least one place even for a tiny share; for a count of 0 the upper bound rises to 1,
    // as std::clamp needs low not above high.
    return std::clamp(rounded, 1, std::max(count, 1));
}

void FishingController::SpawnFishingPlaces() {
    ++spawnCount;
    // Gone places leave first, or they would raise the target and take spawn turns.
    std::erase_if(registeredFishingPlaces, [](const auto& place) { return !place; });
    if (registeredFishingPlaces.empty()) return;
    CoreExtensions::Shuffle(registeredFishingPlaces);
    const int target = TargetCount(static_cast<int>(registeredFishingPlaces.size()));
    // A copy: a spawn must not see the registry change under it.
    const std::vector<engine::Ref<FishingPlaceBehavior>> places = registeredFishingPlaces;
    for (int i = 0; i < target; ++i)
        if (FishingPlaceBehavior* place = places[static_cast<std::size_t>(i)].get()) place->Spawn(true);
}

void FishingController::AddFishingPlace(FishingPlaceBehavior* place, bool spawnIfRequired) {
    if (place == nullptr) return;
    registeredFishingPlaces.emplace_back(place);
    if (!spawnIfRequired) return;
    // Counted after the new place has joined. With 1 active and a target of 3, two spawns are
    // tried, and a try does nothing when no place can respawn.
    const int active = static_cast<int>(std::count_if(registeredFishingPlaces.begin(), registeredFishingPlaces.end(),
                                                      [](const auto& p) { return p && p->IsActive(); }));
    const int target = TargetCount(static_cast<int>(registeredFishingPlaces.size()));
    for (int i = active; i < target; ++i) SpawnRandomFishingPlace();
}

void FishingController::RemoveFishingPlace(FishingPlaceBehavior* place) {
    std::erase_if(registeredFishingPlaces, [place](const auto& listed) { return listed.get() == place; });
}

void FishingController::SpawnRandomFishingPlace() {
    const int count = static_cast<int>(registeredFishingPlaces.size());
    if (count == 0) return;
    // Walks the list at most once from a random start: with 4 places and a start of 2 the order is
    // 2, 3, 0, 1, ending at the first that can respawn.
    const int start = engine::Random::Range(0, count);
    for (int i = 0; i < count; ++i) {
        FishingPlaceBehavior* place = registeredFishingPlaces[static_cast<std::size_t>((start + i) % count)].get();
        if (place != nullptr && place->CanBeRespawn()) {
            place->Spawn(true);
            return;
        }
    }
}

// Keeps the instance and counts the unload, whereas Reset clears all three statics.
void FishingController::Unload() {
    registeredFishingPlaces.clear();
    ++unloadCount;
}

void FishingController::Reset() {
    instance.reset();
    registeredFishingPlaces.clear();
    unloadCount = 0;
}

namespace {

const engine::ResetHook kResetHook{"FishingController", &FishingController::Reset};

}  // namespace

}  // namespace Veltrane
