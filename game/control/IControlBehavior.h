#pragma once

#include "engine/math/Vector3.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// A source of movement input: the on-screen joystick, the keyboard or a
// gamepad. Only one steers the player at a time (Control::CurrentControl).
class IControlBehavior {
public:
    virtual ~IControlBehavior() = default;

    // The direction to move in, in world space (x and z; y is 0).
    virtual engine::Vector3 MovementInput() const = 0;
    virtual bool IsMovementInputNonZero() const = 0;
    virtual void EnableMovementControl() = 0;
    virtual void DisableMovementControl() = 0;
    virtual void ResetControl() = 0;
    // Raised when movement input starts.
    virtual SimpleCallback& OnMovementInputActivated() = 0;

    // Whether screens have movement switched on for this source; a device
    // switch hands it on to the source that takes over.
    virtual bool IsMovementControlActive() const = 0;
};

}  // namespace Veltrane
