#include "game/digging/DiggingController.h"

#include "engine/core/ResetRegistry.h"

namespace Veltrane {

engine::Ref<DiggingController> DiggingController::instance;
int DiggingController::unloadCount = 0;

void DiggingController::Activate(const DiggingSpawnSettings& spawnSettings) {
    settings = spawnSettings;
    isActive = true;
}

void DiggingController::Disable() { isActive = false; }

void DiggingController::Unload() { ++unloadCount; }

void DiggingController::Reset() {
    instance.reset();
    unloadCount = 0;
}

namespace {

const engine::ResetHook kResetHook{"DiggingController", &DiggingController::Reset};

}  // namespace

}  // namespace Veltrane
