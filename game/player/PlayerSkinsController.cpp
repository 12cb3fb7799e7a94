#include "game/player/PlayerSkinsController.h"

#include "engine/core/ResetRegistry.h"

namespace Veltrane {

engine::Ref<PlayerSkinsController> PlayerSkinsController::instance;

void PlayerSkinsController::Initialise() {
    instance = this;
    isInitialised = true;
}

void PlayerSkinsController::Reset() { instance.reset(); }

namespace {

const engine::ResetHook kResetHook{"PlayerSkinsController", &PlayerSkinsController::Reset};

}  // namespace

}  // namespace Veltrane
