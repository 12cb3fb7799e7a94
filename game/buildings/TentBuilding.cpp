/*
 * Both unlock paths run the base step first, then set the entrance's flag: true in SpawnUnlocked,
 * false in FullyUnlock.
 */
#include "game/buildings/TentBuilding.h"

namespace Veltrane {

void TentBuilding::SpawnUnlocked() {
    BuildingBehavior::SpawnUnlocked();
    if (entrance) entrance->FirstTimeEnabled = true;
}

void TentBuilding::FullyUnlock() {
    BuildingBehavior::FullyUnlock();
    if (entrance) entrance->FirstTimeEnabled = false;
}

}  // namespace Veltrane
