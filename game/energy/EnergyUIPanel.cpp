/*
 * Redraws the meter whenever the energy changes. Redraw turns the points into a fraction, sets the
 * back fill at once, starts a tween for the front one and passes the fraction to DrawWarning for
 * colour and animation weight. The subscription is held by owner and ends in OnDestroy.
 */
#include "game/energy/EnergyUIPanel.h"

#include <algorithm>

#include "engine/math/Maths.h"
#include "game/core/tween/ImageTweenCases.h"
#include "game/core/tween/TweenExtensions.h"
#include "game/energy/EnergyController.h"

namespace Veltrane {

void EnergyUIPanel::Initialise() {
    // Read before the first redraw, which may tint the image.
    if (engine::Image* front = frontFillImage.get()) defaultColor = front->color();
    EnergyController::OnEnergyChanged.RemoveOwner(this);
    EnergyController::OnEnergyChanged.Add(this, [this] { Redraw(); });
    Redraw();
}

void EnergyUIPanel::Redraw() {
    EnergySystemDatabase* data = EnergyController::Data();
    const float maximum = data != nullptr ? data->maxEnergyPoints : 0.0f;
    const float fill = maximum > 0.0f ? EnergyController::EnergyPoints() / maximum : 0.0f;
    if (engine::Image* back = backFillImage.get()) back->setFillAmount(fill);
    // A tween still running would go on writing the fill against the new one.
    TweenExtensions::KillActive(fillTween);
    if (engine::Image* front = frontFillImage.get())
        fillTween = ImageTweenCases::DOFillAmount(front, fill, kFillDuration)->SetEasing(Ease::Type::QuintIn);
    DrawWarning(fill);
}

void EnergyUIPanel::DrawWarning(float fill) {
    const float start = lowEnergyColorTransitionStartEnd.firstValue;
    const float end = lowEnergyColorTransitionStartEnd.secondValue;
    engine::Color colour = defaultColor;
    float weight = 0.0f;
    if (fill <= start) {
        colour = lowEnergyColor;
        weight = animationStrength;
    } else if (fill <= end) {
        // Here start < fill <= end, so the divisor is above zero. With 0.1 and 0.3, a fill of 0.2
        // gives t = 0.5: half the colour shift and half the strength.
        const float t = engine::Maths::Clamp01((fill - start) / (end - start));
        colour = engine::Color::Lerp(lowEnergyColor, defaultColor, t);
        weight = (1.0f - t) * animationStrength;
    }
    if (engine::Image* front = frontFillImage.get()) front->setColor(colour);
    if (engine::Animator* animator = backAnimatorRef.get()) animator->SetLayerWeight(kWarningLayer, weight);
}

void EnergyUIPanel::OnDestroy() { EnergyController::OnEnergyChanged.RemoveOwner(this); }

}  // namespace Veltrane
