#include "game/workers/TaskHandler.h"

#include "game/world/BaseWorldBehavior.h"

namespace Veltrane {

void TaskHandler::Initialise(BaseWorldBehavior& owner) {
    world = &owner;
    isInitialised = true;
}

void TaskHandler::Unload() { isInitialised = false; }

}  // namespace Veltrane
