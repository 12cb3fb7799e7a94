#include "game/tools/UnlockableToolsController.h"

namespace Veltrane {

engine::Ref<UnlockableToolsController> UnlockableToolsController::instance;

void UnlockableToolsController::Initialise() {
    instance = this;
    isInitialised = true;
}

void UnlockableToolsController::Reset() { instance.reset(); }

}  // namespace Veltrane
