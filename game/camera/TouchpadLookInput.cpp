#include "game/camera/TouchpadLookInput.h"

namespace Veltrane {

float TouchpadLookInput::GetAxisValue(int axis) const {
    if (axis == 0) return lookDelta.x;
    if (axis == 1) return lookDelta.y;
    return 0.0f;
}

void TouchpadLookInput::OnDisable() {
    // A disabled action reads nothing, so the rig stops turning.
    isActionEnabled = false;
    lookDelta = {};
}

void TouchpadLookInput::OnFrame() {
    lookDelta = isActionEnabled && lookAction != nullptr ? lookAction->ReadValue() : engine::Vector2{};
}

}  // namespace Veltrane
