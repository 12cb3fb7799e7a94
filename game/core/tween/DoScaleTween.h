#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/tween/DoTween.h"

namespace Veltrane {

// Loops the local scale of the object's transform.
class DoScaleTween : public DoTween<engine::Transform, engine::Vector3> {
protected:
    engine::Vector3 TargetValue() override;
    void TargetValue(engine::Vector3 value) override;
    void StartLoop(float loopDelay) override;
};

}  // namespace Veltrane
