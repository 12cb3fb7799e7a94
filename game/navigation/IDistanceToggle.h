#pragma once

#include "engine/math/Vector3.h"

namespace Veltrane {

// A world object that shows itself while the player is near: the distance
// watch tells it when the player enters and leaves its zone, and it keeps
// its own close mode in those handlers.
class IDistanceToggle {
public:
    virtual ~IDistanceToggle() = default;

    // Whether the object takes part now.
    virtual bool DistanceToggleActivated() const = 0;
    // Whether it is in its "player near" state.
    virtual bool IsDistanceToggleInCloseMode() const = 0;
    virtual float ActivationDistanceOfDT() const = 0;
    virtual engine::Vector3 OriginPositionOfDT() const = 0;
    virtual void PlayerEnteredZone() = 0;
    virtual void PlayerLeavedZone() = 0;
};

}  // namespace Veltrane
