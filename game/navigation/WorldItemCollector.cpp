#include "game/navigation/WorldItemCollector.h"

namespace Veltrane {

bool WorldItemCollector::isRunning = false;

void WorldItemCollector::Initialise() { isRunning = true; }

void WorldItemCollector::Unload() { isRunning = false; }

}  // namespace Veltrane
