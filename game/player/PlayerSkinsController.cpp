#include "game/player/PlayerSkinsController.h"

namespace Veltrane {

engine::Ref<PlayerSkinsController> PlayerSkinsController::instance;

void PlayerSkinsController::Initialise() {
    instance = this;
    isInitialised = true;
}

void PlayerSkinsController::Reset() { instance.reset(); }

}  // namespace Veltrane
