#pragma once

#include <limits>

#include "game/core/utils/DuoFloat.h"

namespace Veltrane {

// How one kind of pulse plays, set on the component that makes it, as the
// sound handler is for a clip. With advanced settings it ignores repeats
// closer than `minDelay` and can grow stronger while it is repeated quickly:
// each quick repeat climbs one of `intensitySteps` steps across
// `intensityRange`, and a pause longer than `intensityResetTime` starts again
// at the bottom.
class HapticHandler {
public:
    float duration = 0.1f;
    float intensity = 1.0f;
    bool advancedSettings = false;
    float minDelay = 0.0f;
    bool dynamicIntensity = false;
    DuoFloat intensityRange{0.2f, 1.0f};
    int intensitySteps = 10;
    float intensityResetTime = 1.0f;

    // A pulse of `duration` through the vibration service, which stays
    // silent while vibration is switched off.
    void Play();

private:
    // False while a repeat comes sooner than minDelay after the last play.
    bool PassesDelay(float now);
    float NextIntensity(float now);

    float lastPlayedTime = std::numeric_limits<float>::lowest();
    int currentIntensityStep = 0;
    float lastIntensityStepTime = 0.0f;
};

}  // namespace Veltrane
