/*
 * Binds buttons to member functions that each fire one pulse through Haptic, directly or by way of
 * the page's own handler. Initialise makes the bindings; showing and hiding only report to
 * UIController, with no animation in between.
 */
#include "game/core/haptic/HapticTestController.h"

#include "game/core/haptic/Haptic.h"
#include "game/core/ui/UIController.h"

namespace Veltrane {

template <class F>
void HapticTestController::Connect(const engine::Ref<engine::Button>& button, F action) {
    // The lambda keeps a copy of the member pointer and a raw pointer to this page, so it must not
    // run once the page is gone. An unset button is skipped, and the others still connect.
    if (engine::Button* target = button.get()) target->onClick.Add(this, [this, action] { (this->*action)(); });
}

void HapticTestController::Initialise() {
    Connect(lightButton, &HapticTestController::PlayLight);
    Connect(mediumButton, &HapticTestController::PlayMedium);
    Connect(hardButton, &HapticTestController::PlayHard);
    Connect(patternButton, &HapticTestController::PlayPattern);
    Connect(longPulseButton, &HapticTestController::PlayLongPulse);
    Connect(handlerButton, &HapticTestController::PlayHandler);
}

void HapticTestController::PlayShowAnimation() { UIController::OnPageOpened(this); }

void HapticTestController::PlayHideAnimation() { UIController::OnPageClosed(this); }

void HapticTestController::PlayLight() { Haptic::Play(Haptic::HAPTIC_LIGHT); }
void HapticTestController::PlayMedium() { Haptic::Play(Haptic::HAPTIC_MEDIUM); }
void HapticTestController::PlayHard() { Haptic::Play(Haptic::HAPTIC_HARD); }
void HapticTestController::PlayPattern() { Haptic::Play(Haptic::PATTERN_LIGHT); }
void HapticTestController::PlayLongPulse() { Haptic::Play(kLongPulseDuration, kLongPulseIntensity); }
void HapticTestController::PlayHandler() { hapticHandler.Play(); }

}  // namespace Veltrane
