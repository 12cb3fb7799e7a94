#pragma once

#include <map>

#include "engine/core/Component.h"
#include "game/control/GamepadButtonType.h"
#include "game/control/IControlBehavior.h"

namespace Veltrane {

// Movement from the gamepad's left stick, on the start-up object. It keeps
// when each button went down, and hands over to the keyboard when a key is
// used or the gamepad goes away.
class GamepadControl : public engine::Component, public IControlBehavior {
public:
    static constexpr int kExecutionOrder = -990;
    int executionOrder() const override { return kExecutionOrder; }
    static constexpr float kInputThreshold = 0.1f;

    // Becomes the current source when the input type is Gamepad; otherwise
    // switches itself off.
    void Initialise(bool movementControlActive = true);

    engine::Vector3 MovementInput() const override { return movementInput; }
    bool IsMovementInputNonZero() const override { return isMovementInputNonZero; }
    void EnableMovementControl() override { isMovementControlActive = true; }
    void DisableMovementControl() override { isMovementControlActive = false; }
    void ResetControl() override {}
    SimpleCallback& OnMovementInputActivated() override { return onMovementInputActivated; }
    bool IsMovementControlActive() const override { return isMovementControlActive; }

    // A gamepad is connected and the button went down in this frame; always
    // false for the triggers.
    static bool WasButtonPressedThisFrame(GamepadButtonType button);
    // Game time at which the held button went down; -1 when it is not held.
    static float GetButtonPressedTime(GamepadButtonType button);

    // Forgets the held buttons (tests).
    static void Reset();

protected:
    void OnFrame() override;

private:
    bool SwitchToKeyboardWhenUsed();
    void TrackButtons();

    engine::Vector3 movementInput;
    bool isMovementInputNonZero = false;
    bool isMovementControlActive = false;
    SimpleCallback onMovementInputActivated;

    static std::map<GamepadButtonType, float> gamepadButtonPressedTime;
};

}  // namespace Veltrane
