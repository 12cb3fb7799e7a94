/*
 * Drives a bar that fades through its canvas group and fills from the meter it was given.
 * Initialise must come first, as it sets the meter to read and the flag that lets FaceCamera work.
 * After that isDisabled decides whether a call to enable or disable does anything, and both share
 * one fade, so a new fade ends the one before it.
 */
#include "game/player/HealthbarBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/tween/TweenExtensions.h"
#include "game/core/tween/UITweenCases.h"
#include "game/player/IHealth.h"

namespace Veltrane {

engine::GameObject* HealthbarBehaviour::BarObject() const {
    return healthBarTransform ? healthBarTransform->gameObject() : nullptr;
}

void HealthbarBehaviour::Initialise(engine::Transform* parent, IHealth* health, bool showBarAlways) {
    parentTransform = parent;
    targetHealth = health;
    showAlways = showBarAlways;
    // Has to agree with the alpha set below: a bar that starts hidden must count as disabled, or
    // the first EnableBar would return early.
    isDisabled = !showAlways;
    isPanelActive = false;
    if (healthBarTransform) {
        healthBarTransform->setLocalPosition(healthbarOffset);
        healthBarTransform->gameObject()->SetActive(true);
    }
    if (healthFillImage) healthFillImage->setColor(standartHealthbarColor);
    if (healthBarCanvasGroup) healthBarCanvasGroup->setAlpha(showAlways ? 1.0f : 0.0f);
    isInitialised = true;
}

void HealthbarBehaviour::EnableBar() {
    if (!isDisabled) return;
    isDisabled = false;
    if (engine::GameObject* bar = BarObject()) bar->SetActive(true);
    TweenExtensions::KillActive(fadeTweenCase);
    if (healthBarCanvasGroup) fadeTweenCase = UITweenCases::DOFade(healthBarCanvasGroup.get(), 1.0f, kFadeDuration);
}

void HealthbarBehaviour::DisableBar() {
    if (isDisabled) return;
    isDisabled = true;
    // A fade-in still running would fight the fade-out and win at its end.
    TweenExtensions::KillActive(fadeTweenCase);
    // The fade can outlast the component, so its callback holds a Ref and checks it before use.
    engine::Ref<HealthbarBehaviour> self = this;
    auto hide = [self] {
        if (!self) return;
        if (engine::GameObject* bar = self->BarObject()) bar->SetActive(false);
    };
    if (!healthBarCanvasGroup) {
        hide();
        return;
    }
    fadeTweenCase = UITweenCases::DOFade(healthBarCanvasGroup.get(), 0.0f, kFadeDuration)->OnComplete(hide);
}

void HealthbarBehaviour::RedrawHealth() {
    if (!targetHealth) return;
    const float maximum = targetHealth->MaxHealth();
    // A meter of 25 out of 100 fills 0.25; a maximum of zero gives an empty bar instead of a
    // division by zero.
    const float fill = maximum > 0.0f ? targetHealth->CurrentHealth() / maximum : 0.0f;
    if (healthFillImage) healthFillImage->setFillAmount(fill);
    if (maskFillImage) maskFillImage->setFillAmount(fill);
}

void HealthbarBehaviour::ForceDisable() {
    isDisabled = true;
    TweenExtensions::KillActive(fadeTweenCase);
    if (engine::GameObject* bar = BarObject()) bar->SetActive(false);
    if (healthBarCanvasGroup) healthBarCanvasGroup->gameObject()->SetActive(false);
}

void HealthbarBehaviour::FaceCamera() {
    if (!isInitialised || !healthBarTransform) return;
    if (engine::Camera* camera = engine::Camera::main())
        healthBarTransform->setRotation(camera->transform()->rotation());
}

}  // namespace Veltrane
