#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/tween/DoTween.h"

namespace Veltrane {

// Loops the world Euler angles of the object's transform, as three numbers.
class DoRotateTween : public DoTween<engine::Transform, engine::Vector3> {
protected:
    engine::Vector3 TargetValue() override;
    void TargetValue(engine::Vector3 value) override;
    void StartLoop(float loopDelay) override;
};

}  // namespace Veltrane
