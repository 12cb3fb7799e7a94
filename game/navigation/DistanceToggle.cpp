#include "game/navigation/DistanceToggle.h"

namespace Veltrane {

engine::Ref<engine::Transform> DistanceToggle::playerTransform;
bool DistanceToggle::isActive = false;
bool DistanceToggle::isInitialised = false;

void DistanceToggle::Initialise(engine::Transform* player) {
    playerTransform = player;
    isActive = true;
    isInitialised = true;
}

void DistanceToggle::Unload() {
    playerTransform.reset();
    isActive = false;
    isInitialised = false;
}

}  // namespace Veltrane
