#include "game/upgrades/GlobalUpgradesController.h"

#include "engine/core/ResetRegistry.h"

namespace Veltrane {

engine::Ref<GlobalUpgradesController> GlobalUpgradesController::instance;

void GlobalUpgradesController::Initialise() {
    instance = this;
    isInitialised = true;
}

void GlobalUpgradesController::Reset() { instance.reset(); }

namespace {

const engine::ResetHook kResetHook{"GlobalUpgradesController", &GlobalUpgradesController::Reset};

}  // namespace

}  // namespace Veltrane
