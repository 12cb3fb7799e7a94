/*
 * Each Play may end in one pulse through Haptic. With advanced settings the delay check comes
 * first, so a repeat it rejects neither plays nor moves the intensity climb.
 */
#include "game/core/haptic/HapticHandler.h"

#include "engine/core/Time.h"
#include "game/core/haptic/Haptic.h"

namespace Veltrane {

void HapticHandler::Play() {
    float strength = intensity;
    if (advancedSettings) {
        const float now = engine::Time::time();
        if (!PassesDelay(now)) return;
        if (dynamicIntensity) strength = NextIntensity(now);
    }
    Haptic::Play(duration, strength);
}

bool HapticHandler::PassesDelay(float now) {
    if (now < lastPlayedTime + minDelay) return false;
    lastPlayedTime = now;
    return true;
}

float HapticHandler::NextIntensity(float now) {
    // lastIntensityStepTime holds the end of the reset window: with a 1 s window, a pulse at 5.0
    // stores 6.0, so one at 5.4 still climbs.
    if (now > lastIntensityStepTime) {
        currentIntensityStep = 0;
    } else if (currentIntensityStep < intensitySteps) {
        ++currentIntensityStep;  // past the top the range holds its end anyway
    }
    lastIntensityStepTime = now + intensityResetTime;
    const float t =
        intensitySteps > 0 ? static_cast<float>(currentIntensityStep) / static_cast<float>(intensitySteps) : 1.0f;
    return intensityRange.Lerp(t);
}

}  // namespace Veltrane
