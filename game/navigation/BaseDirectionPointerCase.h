#pragma once

#include "engine/math/Vector3.h"

namespace Veltrane {

// A pointer that travels with the player and points at a guidance target. For
// now it keeps its target and whether it was disabled; following the player,
// turning and fading join it later.
class BaseDirectionPointerCase {
public:
    explicit BaseDirectionPointerCase(engine::Vector3 targetPosition) : targetPosition(targetPosition) {}
    virtual ~BaseDirectionPointerCase() = default;

    engine::Vector3 TargetPosition() const { return targetPosition; }
    bool IsDisabled() const { return isDisabled; }

    virtual void Disable() { isDisabled = true; }

protected:
    engine::Vector3 targetPosition;
    bool isDisabled = false;
};

}  // namespace Veltrane
