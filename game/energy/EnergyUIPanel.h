#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "game/core/tween/TweenCase.h"
#include "game/core/utils/DuoFloat.h"

namespace Veltrane {

// The energy meter on the in-game page: a back fill that jumps to the value
// and a front fill that follows it, turning towards the warning colour and
// raising the warning animation as the meter runs low.
class EnergyUIPanel : public engine::Component {
public:
    static constexpr float kFillDuration = 0.3f;
    static constexpr int kWarningLayer = 1;

    // Set on the component.
    engine::Ref<engine::Image> backFillImage;
    engine::Ref<engine::Image> frontFillImage;
    engine::Color lowEnergyColor = engine::Color::red();
    // Fractions of the meter: at or below the first it is all warning, above
    // the second there is none.
    DuoFloat lowEnergyColorTransitionStartEnd{0.1f, 0.3f};
    engine::Ref<engine::Animator> backAnimatorRef;
    float animationStrength = 1.0f;

    // Called by the in-game page.
    void Initialise();
    void Redraw();

    engine::Color DefaultColor() const { return defaultColor; }

protected:
    void OnDestroy() override;

private:
    void DrawWarning(float fill);

    engine::Color defaultColor = engine::Color::white();
    std::shared_ptr<TweenCase> fillTween;
};

}  // namespace Veltrane
