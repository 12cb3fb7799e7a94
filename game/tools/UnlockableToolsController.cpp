#include "game/tools/UnlockableToolsController.h"

#include "engine/core/ResetRegistry.h"

namespace Veltrane {

engine::Ref<UnlockableToolsController> UnlockableToolsController::instance;

void UnlockableToolsController::Initialise() {
    instance = this;
    isInitialised = true;
}

void UnlockableToolsController::Reset() { instance.reset(); }

namespace {

const engine::ResetHook kResetHook{"UnlockableToolsController", &UnlockableToolsController::Reset};

}  // namespace

}  // namespace Veltrane
