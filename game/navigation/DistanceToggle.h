#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Veltrane {

// The proximity watch of world objects that show themselves when the player
// comes near. For now it only knows the player it measures from; the watched
// objects join it later.
class DistanceToggle {
public:
    DistanceToggle() = delete;

    static void Initialise(engine::Transform* playerTransform);
    static void Unload();

    static bool IsActive() { return isActive; }
    static bool IsInitialised() { return isInitialised; }
    static engine::Transform* PlayerTransform() { return playerTransform.get(); }

private:
    static engine::Ref<engine::Transform> playerTransform;
    static bool isActive;
    static bool isInitialised;
};

}  // namespace Veltrane
