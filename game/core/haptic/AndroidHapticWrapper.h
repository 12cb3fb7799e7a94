#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/core/haptic/BaseHapticWrapper.h"

namespace Veltrane {

// Drives the device vibrator: amplitude-controlled one-shot and waveform
// effects from API level 26 on, plain timed pulses below it.
class AndroidHapticWrapper : public BaseHapticWrapper {
public:
    struct AndroidHapticPattern {
        std::vector<std::int64_t> Pattern;  // milliseconds
        std::vector<int> Amplitudes;
    };

    void Initialise() override;
    void Play(float duration, float intensity) override;
    void Play(std::string_view patternID) override;
    void RegisterPattern(const HapticPattern& pattern) override;

    // Seconds to whole milliseconds, computed in 32-bit float as the device
    // layer always has (0.08 s is 80 ms, where double arithmetic gives 79).
    static std::int64_t Milliseconds(float seconds);
    // 1 to 255 from an intensity of 0 to 1; anything below 0 (or NaN) is 1.
    static int Amplitude(float intensity);
    static AndroidHapticPattern ToDevicePattern(const HapticPattern& pattern);

    int SdkVersion() const { return sdkVersion; }
    const std::unordered_map<std::int32_t, AndroidHapticPattern>& RegisteredPatterns() const {
        return registeredPatterns;
    }

private:
    bool UsesEffects() const;
    void RequireService() const;

    // Set once the platform handed out its vibrator service.
    bool vibrationService = false;
    int sdkVersion = 0;
    std::unordered_map<std::int32_t, AndroidHapticPattern> registeredPatterns;
};

}  // namespace Veltrane
