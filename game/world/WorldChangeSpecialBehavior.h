#pragma once

#include "engine/core/Component.h"
#include "game/core/utils/SimpleCallback.h"

namespace Veltrane {

// Something a world-change zone plays before the next world loads (the raft
// that carries the player away).
class WorldChangeSpecialBehavior : public engine::Component {
public:
    // The zone's ground tile has opened.
    virtual void OnGroundTileOpened(bool immediately) = 0;
    // The player chose to go: play, then call `worldChangeCallback`.
    virtual void OnWorldChanged(SimpleCallback worldChangeCallback) = 0;
};

}  // namespace Veltrane
