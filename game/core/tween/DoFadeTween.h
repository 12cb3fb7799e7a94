#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/core/tween/DoTween.h"

namespace Veltrane {

// Loops the alpha of the object's canvas group.
class DoFadeTween : public DoTween<engine::CanvasGroup, float> {
protected:
    float TargetValue() override;
    void TargetValue(float value) override;
    void StartLoop(float loopDelay) override;
};

}  // namespace Veltrane
