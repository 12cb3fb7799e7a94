#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "game/core/tween/DoTween.h"

namespace Veltrane {

// Loops the 3D anchored position of the object's rectangle.
class DoAnchoredPositionTween : public DoTween<engine::RectTransform, engine::Vector3> {
protected:
    engine::Vector3 TargetValue() override;
    void TargetValue(engine::Vector3 value) override;
    void StartLoop(float loopDelay) override;
};

}  // namespace Veltrane
