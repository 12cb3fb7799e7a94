#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/haptic/HapticHandler.h"
#include "game/core/ui/UIPage.h"

namespace Veltrane {

// A developer's page for trying vibration on a device: one button per
// preset, one for the light pattern, one for a long pulse and one for a
// configurable handler. No scene of the game shows it. Like every pulse, the
// buttons stay silent while vibration is switched off.
class HapticTestController : public UIPage {
public:
    static constexpr float kLongPulseDuration = 1.0f;
    static constexpr float kLongPulseIntensity = 1.0f;

    engine::Ref<engine::Button> lightButton;
    engine::Ref<engine::Button> mediumButton;
    engine::Ref<engine::Button> hardButton;
    engine::Ref<engine::Button> patternButton;
    engine::Ref<engine::Button> longPulseButton;
    engine::Ref<engine::Button> handlerButton;
    HapticHandler hapticHandler;

    // Connects the buttons that are set.
    void Initialise() override;
    // The page opens and closes at once.
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void PlayLight();
    void PlayMedium();
    void PlayHard();
    void PlayPattern();
    void PlayLongPulse();
    void PlayHandler();

private:
    template <class F>
    void Connect(const engine::Ref<engine::Button>& button, F action);
};

}  // namespace Veltrane
