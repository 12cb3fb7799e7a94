#include "game/world/SubworldHandler.h"

#include "game/world/BaseWorldBehavior.h"

namespace Veltrane {

void SubworldHandler::Initialise(BaseWorldBehavior& root) { worldBehavior = &root; }

void SubworldHandler::Unload() {}

}  // namespace Veltrane
