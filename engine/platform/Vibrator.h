#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// What the device's vibrator refuses with: a call it cannot take (an effect
// below its API level, a bad timing or amplitude) or a device told to fail.
class VibratorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The handset's vibration motor as the operating system offers it. No build
// of ours runs on a handset, so this stand-in records what it is asked to
// play and checks each call as the device's own service would; tests read the
// calls back, choose the API level it reports and can make it refuse. Main
// thread only.
class Vibrator {
public:
    // The first API level with amplitude-controlled one-shot and waveform effects.
    static constexpr int kEffectsApiLevel = 26;
    static constexpr int kDefaultSdkLevel = 34;
    static constexpr int kNoRepeat = -1;
    static constexpr int kMaxAmplitude = 255;

    enum class CallKind { OneShot, Waveform, Legacy, LegacyPattern };

    struct Call {
        CallKind kind = CallKind::Legacy;
        // Milliseconds: a single entry for a one-shot and a legacy pulse.
        std::vector<std::int64_t> timings;
        // Empty for the legacy calls, which have no amplitude.
        std::vector<int> amplitudes;
        int repeat = kNoRepeat;

        friend bool operator==(const Call&, const Call&) = default;
    };

    // Whether the platform offers the vibrator service at all (true by default).
    static bool IsPresent();
    static void SetPresent(bool present);

    // The platform's API level; fails while the device is failing.
    static int SdkLevel();
    static void SetSdkLevel(int level);

    // Effects: from kEffectsApiLevel on, a pulse of 1 ms or more at an
    // amplitude of 1 to 255, and a waveform of matching timings (none
    // negative, not all zero) and amplitudes (0 to 255). Below that level
    // the effect classes do not exist and the call fails.
    static void VibrateOneShot(std::int64_t milliseconds, int amplitude);
    static void VibrateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                                int repeat);
    // Legacy calls, on every level: a pulse at full strength, or a pattern
    // of alternating pauses and pulses.
    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);

    // Every call (the API level included) then fails with this message.
    static void FailWith(std::string message);
    static void StopFailing();

    // The calls the device accepted, oldest first.
    static const std::vector<Call>& Calls();
    static void ClearCalls();

    // Present, the default level, not failing, no calls.
    static void Reset();
};

}  // namespace engine
