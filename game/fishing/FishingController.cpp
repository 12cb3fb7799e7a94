#include "game/fishing/FishingController.h"

namespace Veltrane {

engine::Ref<FishingController> FishingController::instance;
int FishingController::unloadCount = 0;

void FishingController::SpawnFishingPlaces() { ++spawnCount; }

void FishingController::Unload() { ++unloadCount; }

void FishingController::Reset() {
    instance.reset();
    unloadCount = 0;
}

}  // namespace Veltrane
