#pragma once

#include "engine/math/Vector3.h"

namespace Veltrane {

// Directions on the ground plane between a hitter and what it hits.
class HitDirection {
public:
    static constexpr float kMinLength = 0.00001f;

    // From `from` to `to` with the height left out, of length 1, or zero when
    // the two stand (almost) on one vertical.
    static engine::Vector3 Flat(engine::Vector3 from, engine::Vector3 to);
    // From the current player to `position`; zero without a player.
    static engine::Vector3 FlatFromPlayer(engine::Vector3 position);
};

}  // namespace Veltrane
