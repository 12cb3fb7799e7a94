/*
 * Turns durations, intensities and registered patterns into vibrator calls. RegisterPattern
 * converts a pattern into parallel lists of milliseconds and amplitudes under the hash of its ID,
 * and Play with an ID looks them up there. Initialise empties that registry and reads the SDK
 * level, so it has to come before registration and play. Device calls run inside Try, which logs a
 * failure and lets the game go on.
 */
#include "game/core/haptic/AndroidHapticWrapper.h"

#include <stdexcept>
#include <string>

#include "engine/math/Maths.h"
#include "engine/platform/Vibrator.h"
#include "game/core/save/KeyHash.h"

namespace Veltrane {

void AndroidHapticWrapper::Initialise() {
    Try(
        [this] {
            registeredPatterns.clear();
            if (!engine::Vibrator::IsPresent()) throw std::runtime_error("the platform offers no vibrator service");
            // A device that fails here hands out no service at all.
            const int level = engine::Vibrator::SdkLevel();
            vibrationService = true;
            sdkVersion = level;
        },
        "Failed to initialise haptic module!");
}

void AndroidHapticWrapper::Play(float duration, float intensity) {
    Try(
        [&] {
            RequireService();
            const std::int64_t milliseconds = Milliseconds(duration);
            if (UsesEffects()) {
                engine::Vibrator::VibrateOneShot(milliseconds, Amplitude(intensity));
            } else {
                engine::Vibrator::Vibrate(milliseconds);
            }
        },
        "Failed to play haptic!");
}

void AndroidHapticWrapper::Play(std::string_view patternID) {
    Try(
        [&] {
            const auto found = registeredPatterns.find(KeyHash::Of(patternID));
            // An unknown ID ends quietly here, before RequireService could turn it into a logged
            // error.
            if (found == registeredPatterns.end()) return;
            RequireService();
            const AndroidHapticPattern& pattern = found->second;
            if (UsesEffects()) {
                engine::Vibrator::VibrateWaveform(pattern.Pattern, pattern.Amplitudes, engine::Vibrator::kNoRepeat);
            } else {
                engine::Vibrator::Vibrate(pattern.Pattern, engine::Vibrator::kNoRepeat);
            }
        },
        "Failed to play pattern with ID: " + std::string(patternID) + "!");
}

void AndroidHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
    // The first registration of an ID wins.
    registeredPatterns.try_emplace(KeyHash::Of(pattern.ID), ToDevicePattern(pattern));
}

std::int64_t AndroidHapticWrapper::Milliseconds(float seconds) {
    const float milliseconds = seconds * 1000.0f;
    return engine::Maths::SafeToInt64(milliseconds);
}

int AndroidHapticWrapper::Amplitude(float intensity) {
    // The negated comparison also catches NaN, which a plain test for below zero would let through
    // to the conversion.
    if (!(intensity >= 0.0f)) return 1;
    // An intensity of 0.5 gives 1 + 127 = 128; anything above 1 is capped at 255.
    const float amplitude = 1.0f + 254.0f * engine::Maths::Min(intensity, 1.0f);
    return engine::Maths::SafeToInt(amplitude);
}

AndroidHapticWrapper::AndroidHapticPattern AndroidHapticWrapper::ToDevicePattern(const HapticPattern& pattern) {
    AndroidHapticPattern result;
    float cursor = 0.0f;
    for (const HapticEvent& event : pattern.Pattern) {
        // Events are taken in list order; one that starts at or before the end of the previous one
        // follows it without a gap.
        if (event.StartTime > cursor) {
            const float silence = event.StartTime - cursor;
            result.Pattern.push_back(Milliseconds(silence));
            result.Amplitudes.push_back(0);
        }
        result.Pattern.push_back(Milliseconds(event.Duration));
        result.Amplitudes.push_back(Amplitude(event.Intensity));
        cursor = event.StartTime + event.Duration;
    }
    return result;
}

bool AndroidHapticWrapper::UsesEffects() const { return sdkVersion >= engine::Vibrator::kEffectsApiLevel; }

void AndroidHapticWrapper::RequireService() const {
    // Throwing stops the calling Play before it reaches the device, and Try logs the reason.
    if (!vibrationService) throw std::runtime_error("the vibrator service is not available");
}

}  // namespace Veltrane
