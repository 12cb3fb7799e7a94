#include "game/enemies/EnemiesDatabase.h"

namespace Veltrane {

void EnemiesDatabase::Init() { isInitialised = true; }

}  // namespace Veltrane
