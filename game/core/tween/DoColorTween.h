#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "game/core/tween/DoTween.h"

namespace Veltrane {

// Loops the colour of the object's UI graphic.
class DoColorTween : public DoTween<engine::Graphic, engine::Color> {
protected:
    engine::Color TargetValue() override;
    void TargetValue(engine::Color value) override;
    void StartLoop(float loopDelay) override;
};

}  // namespace Veltrane
