#include "game/upgrades/GlobalUpgradesController.h"

namespace Veltrane {

engine::Ref<GlobalUpgradesController> GlobalUpgradesController::instance;

void GlobalUpgradesController::Initialise() {
    instance = this;
    isInitialised = true;
}

void GlobalUpgradesController::Reset() { instance.reset(); }

}  // namespace Veltrane
