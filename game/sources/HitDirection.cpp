/*
 * Computes horizontal unit directions, either between two points or from the current player.
 */
#include "game/sources/HitDirection.h"

#include "engine/core/Transform.h"
#include "game/player/PlayerBehavior.h"
#include "game/world/WorldController.h"

namespace Veltrane {

engine::Vector3 HitDirection::Flat(engine::Vector3 from, engine::Vector3 to) {
    engine::Vector3 d = to - from;
    // Height goes before the length is taken, so the result has length 1: an offset of (3, 7, 4)
    // gives (0.6, 0, 0.8).
    d.y = 0.0f;
    const float length = d.magnitude();
    // Also keeps the division below away from zero.
    if (length <= kMinLength) return engine::Vector3::zero();
    return d / length;
}

engine::Vector3 HitDirection::FlatFromPlayer(engine::Vector3 position) {
    PlayerBehavior* player = WorldController::playerBehavior.get();
    if (player == nullptr) return engine::Vector3::zero();
    return Flat(player->transform()->position(), position);
}

}  // namespace Veltrane
