/*
 * Limits a movement vector to unit length and keeps a stored input in step with its moving flag
 * and start callback.
 */
#include "game/control/MovementInputs.h"

#include <cmath>

namespace Veltrane {

engine::Vector3 MovementInputs::ClampToUnit(engine::Vector3 v) {
    const float squared = v.x * v.x + v.y * v.y + v.z * v.z;
    if (squared > 1.0f) {
        const float length = std::sqrt(squared);
        v = {v.x / length, v.y / length, v.z / length};
    }
    return v;
}

void MovementInputs::Apply(engine::Vector3 input, float threshold, engine::Vector3& movementInput, bool& isNonZero,
                           SimpleCallback& activated) {
    movementInput = input;
    const bool nonZero = movementInput.magnitude() > threshold;
    if (!isNonZero && nonZero) {
        // Set before the callback, so a listener that reads the flag already sees movement.
        isNonZero = true;
        activated.Invoke();
    }
    // Measured again because movementInput is a reference the callback may have changed.
    isNonZero = movementInput.magnitude() > threshold;
}

}  // namespace Veltrane
