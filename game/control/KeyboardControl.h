#pragma once

#include "engine/core/Component.h"
#include "game/control/IControlBehavior.h"

namespace Veltrane {

// Movement from W, A, S, D or the arrow keys, on the start-up object. It
// hands over to a gamepad that is being used, and passes mouse presses on to
// the world-space buttons. While movement is off it keeps the last input it
// read.
class KeyboardControl : public engine::Component, public IControlBehavior {
public:
    // Input sources read their devices before any other game script.
    static constexpr int kExecutionOrder = -990;
    int executionOrder() const override { return kExecutionOrder; }
    // Input shorter than this counts as none.
    static constexpr float kInputThreshold = 0.1f;

    // Becomes the current source when the input type is Keyboard; otherwise
    // switches itself off.
    void Initialise(bool movementControlActive = true);

    engine::Vector3 MovementInput() const override { return movementInput; }
    bool IsMovementInputNonZero() const override { return isMovementInputNonZero; }
    void EnableMovementControl() override { isMovementControlActive = true; }
    void DisableMovementControl() override { isMovementControlActive = false; }
    void ResetControl() override {}
    SimpleCallback& OnMovementInputActivated() override { return onMovementInputActivated; }
    bool IsMovementControlActive() const override { return isMovementControlActive; }

protected:
    void OnFrame() override;

private:
    bool SwitchToGamepadWhenUsed();
    void UpdateMovement();

    engine::Vector3 movementInput;
    bool isMovementInputNonZero = false;
    bool isMovementControlActive = false;
    SimpleCallback onMovementInputActivated;
};

}  // namespace Veltrane
