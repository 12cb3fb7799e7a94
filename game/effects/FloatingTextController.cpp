#include "game/effects/FloatingTextController.h"

#include "engine/core/ResetRegistry.h"

namespace Veltrane {

engine::Ref<FloatingTextController> FloatingTextController::instance;
int FloatingTextController::unloadCount = 0;

void FloatingTextController::Inititalise() {
    instance = this;
    isInitialised = true;
}

void FloatingTextController::Unload() { ++unloadCount; }

void FloatingTextController::Reset() {
    instance.reset();
    unloadCount = 0;
}

namespace {

const engine::ResetHook kResetHook{"FloatingTextController", &FloatingTextController::Reset};

}  // namespace

}  // namespace Veltrane
