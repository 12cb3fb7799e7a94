#include "game/camera/PreviewCamera.h"

#include "engine/core/ResetRegistry.h"

namespace Veltrane {

bool PreviewCamera::isActive = false;
int PreviewCamera::focusCount = 0;
engine::Vector3 PreviewCamera::lastTarget;
float PreviewCamera::lastFreezeTime = 0.0f;

void PreviewCamera::Focus(engine::Vector3 targetPosition, float freezeTime) {
    ++focusCount;
    lastTarget = targetPosition;
    lastFreezeTime = freezeTime;
}

void PreviewCamera::Reset() {
    isActive = false;
    focusCount = 0;
    lastTarget = {};
    lastFreezeTime = 0.0f;
}

namespace {

const engine::ResetHook kResetHook{"PreviewCamera", &PreviewCamera::Reset};

}  // namespace

}  // namespace Veltrane
