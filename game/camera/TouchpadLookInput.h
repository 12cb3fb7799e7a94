#pragma once

#include "engine/core/Component.h"
#include "engine/input/InputAction2D.h"
#include "engine/math/Vector2.h"

namespace Veltrane {

// Feeds the camera rig a 2D look value read from an input action each frame.
// The rig polls one float per axis: 0 horizontal, 1 vertical.
class TouchpadLookInput : public engine::Component {
public:
    // Set on the rig; none reads as no look.
    const engine::InputAction2D* lookAction = nullptr;

    float GetAxisValue(int axis) const;
    engine::Vector2 LookDelta() const { return lookDelta; }

protected:
    void OnEnable() override { isActionEnabled = true; }
    void OnDisable() override;
    void OnFrame() override;

private:
    engine::Vector2 lookDelta;
    bool isActionEnabled = false;
};

}  // namespace Veltrane
