#pragma once

#include "engine/math/Vector3.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// What the keyboard and gamepad sources share in reading movement.
struct MovementInputs {
    // Divided by its length when longer than 1, so diagonals are no faster.
    static engine::Vector3 ClampToUnit(engine::Vector3 v);
    // Stores the input; raises `activated` when input starts (its length
    // passes the threshold after being below it).
    static void Apply(engine::Vector3 input, float threshold, engine::Vector3& movementInput, bool& isNonZero,
                      SimpleCallback& activated);
};

}  // namespace Veltrane
