#include "game/fishing/FishingController.h"

#include "engine/core/ResetRegistry.h"

namespace Veltrane {

engine::Ref<FishingController> FishingController::instance;
int FishingController::unloadCount = 0;

void FishingController::SpawnFishingPlaces() { ++spawnCount; }

void FishingController::Unload() { ++unloadCount; }

void FishingController::Reset() {
    instance.reset();
    unloadCount = 0;
}

namespace {

const engine::ResetHook kResetHook{"FishingController", &FishingController::Reset};

}  // namespace

}  // namespace Veltrane
