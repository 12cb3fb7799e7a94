#include "game/effects/ParticlesController.h"

#include "engine/core/ResetRegistry.h"

namespace Veltrane {

engine::Ref<ParticlesController> ParticlesController::instance;
int ParticlesController::clearCount = 0;

void ParticlesController::Initialise() {
    instance = this;
    isInitialised = true;
}

void ParticlesController::Clear() { ++clearCount; }

void ParticlesController::Reset() {
    instance.reset();
    clearCount = 0;
}

namespace {

const engine::ResetHook kResetHook{"ParticlesController", &ParticlesController::Reset};

}  // namespace

}  // namespace Veltrane
