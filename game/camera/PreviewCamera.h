#pragma once

#include "engine/math/Vector3.h"

namespace Veltrane {

// The camera that flies to a point of interest, holds on it and comes back.
// For now it takes the requests and remembers the last one; the flight, its
// callbacks and the queue of waiting requests join it later, so it is never
// busy yet.
class PreviewCamera {
public:
    PreviewCamera() = delete;

    static bool IsActive() { return isActive; }

    static void Focus(engine::Vector3 targetPosition, float freezeTime);

    static int FocusCount() { return focusCount; }
    static engine::Vector3 LastTarget() { return lastTarget; }
    static float LastFreezeTime() { return lastFreezeTime; }

    // Test seam until the flight exists: marks a preview as running.
    static void SetActiveForTests(bool active) { isActive = active; }

    static void Reset();

private:
    static bool isActive;
    static int focusCount;
    static engine::Vector3 lastTarget;
    static float lastFreezeTime;
};

}  // namespace Veltrane
