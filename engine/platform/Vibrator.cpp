/*
 * Stands in for a device vibrator by checking each request and recording it in a list that can be
 * read back. A request passes the forced failure first, then the API level where effects are used,
 * then its arguments, and is recorded last, so one that throws leaves no trace in the list. The
 * simulated device, the forced failure and the recorded calls share one static state, which Reset
 * replaces with defaults.
 */
#include "engine/platform/Vibrator.h"

#include "engine/core/ResetRegistry.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {

namespace {

struct VibratorState {
    bool present = true;
    int sdkLevel = Vibrator::kDefaultSdkLevel;
    // An engaged optional means failing, so even an empty message makes calls throw.
    std::optional<std::string> failure;
    std::vector<Vibrator::Call> calls;
};

VibratorState& State() {
    static VibratorState state;
    return state;
}

void ThrowIfFailing() {
    if (State().failure) throw VibratorError(*State().failure);
}

void RequireEffects() {
    if (State().sdkLevel < Vibrator::kEffectsApiLevel)
        throw VibratorError("vibration effects need API level " + std::to_string(Vibrator::kEffectsApiLevel) +
                            ", the device has " + std::to_string(State().sdkLevel));
}

// Shared by waveforms and legacy patterns. With three timings, `repeat` may be -1, 0, 1 or 2; 3 is
// past the end and throws. Zero timings are allowed here, since a pattern may contain them.
void RequireTimings(const std::vector<std::int64_t>& timings, int repeat) {
    if (timings.empty()) throw VibratorError("a vibration pattern needs at least one timing");
    if (std::any_of(timings.begin(), timings.end(), [](std::int64_t t) { return t < 0; }))
        throw VibratorError("vibration timings must not be negative");
    if (repeat < Vibrator::kNoRepeat || repeat >= static_cast<int>(timings.size()))
        throw VibratorError("the repeat index must be -1 or index a timing");
}

void Record(Vibrator::CallKind kind, std::vector<std::int64_t> timings, std::vector<int> amplitudes, int repeat) {
    State().calls.push_back({kind, std::move(timings), std::move(amplitudes), repeat});
}

}  // namespace

bool Vibrator::IsPresent() { return State().present; }
void Vibrator::SetPresent(bool present) { State().present = present; }

// Throws while a failure is set, unlike IsPresent, so callers that query the level need to handle
// VibratorError too.
int Vibrator::SdkLevel() {
    ThrowIfFailing();
    return State().sdkLevel;
}

void Vibrator::SetSdkLevel(int level) { State().sdkLevel = level; }

// Amplitude starts at 1 here, whereas a waveform step may use 0.
void Vibrator::VibrateOneShot(std::int64_t milliseconds, int amplitude) {
    ThrowIfFailing();
    RequireEffects();
    if (milliseconds <= 0) throw VibratorError("a one-shot effect needs a positive duration");
    if (amplitude < 1 || amplitude > kMaxAmplitude) throw VibratorError("a one-shot amplitude must be 1 to 255");
    Record(CallKind::OneShot, {milliseconds}, {amplitude}, kNoRepeat);
}

void Vibrator::VibrateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                               int repeat) {
    ThrowIfFailing();
    RequireEffects();
    RequireTimings(timings, repeat);
    // Amplitudes pair with timings by index, so {0, 100, 50} needs exactly three of them.
    if (amplitudes.size() != timings.size()) throw VibratorError("waveform timings and amplitudes differ in length");
    // This total-length check applies to waveforms only; a legacy pattern of zeros is recorded.
    if (std::all_of(timings.begin(), timings.end(), [](std::int64_t t) { return t == 0; }))
        throw VibratorError("a waveform needs at least one non-zero timing");
    if (std::any_of(amplitudes.begin(), amplitudes.end(), [](int a) { return a < 0 || a > kMaxAmplitude; }))
        throw VibratorError("waveform amplitudes must be 0 to 255");
    Record(CallKind::Waveform, timings, amplitudes, repeat);
}

// The legacy forms skip RequireEffects, so they work at any level and are what remains below
// kEffectsApiLevel. They record an empty amplitude list.
void Vibrator::Vibrate(std::int64_t milliseconds) {
    ThrowIfFailing();
    Record(CallKind::Legacy, {milliseconds}, {}, kNoRepeat);
}

void Vibrator::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    ThrowIfFailing();
    RequireTimings(pattern, repeat);
    Record(CallKind::LegacyPattern, pattern, {}, repeat);
}

void Vibrator::FailWith(std::string message) { State().failure = std::move(message); }
void Vibrator::StopFailing() { State().failure.reset(); }

// Returns the live list, not a copy: later requests show up in it, and references to its elements
// may dangle once it grows or is cleared.
const std::vector<Vibrator::Call>& Vibrator::Calls() { return State().calls; }
void Vibrator::ClearCalls() { State().calls.clear(); }

void Vibrator::Reset() { State() = VibratorState{}; }

namespace {

const ResetHook kResetHook{"Vibrator", &Vibrator::Reset};

}  // namespace

}  // namespace engine
