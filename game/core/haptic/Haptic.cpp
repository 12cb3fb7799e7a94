/*
 * Passes haptic requests to one platform wrapper while haptics are switched on. Initialise reads
 * the saved switch, picks the wrapper and registers PATTERN_LIGHT; before it runs, WRAPPER is null
 * and Play and RegisterPattern do nothing. The HapticData and HapticPattern overloads of Play lead
 * into the two that test isActive. The state is static and lasts until Reset.
 */
#include "game/core/haptic/Haptic.h"

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Vibrator.h"
#include "game/core/haptic/AndroidHapticWrapper.h"
#include "game/core/haptic/EditorHapticWrapper.h"
#include "game/core/save/SaveController.h"
#include "game/core/save/SimpleBoolSave.h"

namespace Veltrane {

SimpleBoolCallback Haptic::StateChanged;
bool Haptic::isActive = false;
bool Haptic::isInitialised = false;
bool Haptic::verboseLogging = false;
std::unique_ptr<BaseHapticWrapper> Haptic::WRAPPER;
SaveRecord<SimpleBoolSave> Haptic::save;

void Haptic::Initialise() {
    save = SaveRecord<SimpleBoolSave>(kSaveKey);
    // Without a save record haptics start switched off.
    isActive = save && save->Value();

    WRAPPER = CreatePlatformWrapper();
    if (!WRAPPER) {
        engine::Log::Warning("[Haptic]: Unsupported platform");
        return;
    }
    // Means that a wrapper was chosen, not that the device answered: AndroidHapticWrapper only
    // logs its start-up failure.
    isInitialised = true;
    WRAPPER->Initialise();
    // AndroidHapticWrapper clears its patterns in Initialise, so registering earlier would lose
    // this one.
    WRAPPER->RegisterPattern(PATTERN_LIGHT);
}

std::unique_ptr<BaseHapticWrapper> Haptic::CreatePlatformWrapper() {
    // Tested first, so the editor logs even where a vibrator is present.
    if (engine::Application::IsEditor()) return std::make_unique<EditorHapticWrapper>();
    if (engine::Vibrator::IsPresent()) return std::make_unique<AndroidHapticWrapper>();
    return nullptr;
}

void Haptic::EnableVerboseLogging() { verboseLogging = true; }

bool Haptic::IsActive() { return isActive; }

void Haptic::SetIsActive(bool value) {
    isActive = value;
    if (save) save->SetValue(value);
    // Fires even when the value has not changed; listeners already see it through IsActive.
    StateChanged.Invoke(value);
}

bool Haptic::IsInitialised() { return isInitialised; }
bool Haptic::VerboseLogging() { return verboseLogging; }
BaseHapticWrapper* Haptic::Wrapper() { return WRAPPER.get(); }

void Haptic::Play(const HapticData& hapticData) { Play(hapticData.Duration, hapticData.Intensity); }

void Haptic::Play(float duration, float intensity) {
    // The negated comparison turns away NaN along with zero and negative durations.
    if (!isActive || !(duration > 0.0f) || !WRAPPER) return;
    WRAPPER->Play(duration, intensity);
}

// Only the ID is passed on, so AndroidHapticWrapper plays nothing for a pattern that was not
// registered.
void Haptic::Play(const HapticPattern& pattern) { Play(std::string_view(pattern.ID)); }

void Haptic::Play(std::string_view patternID) {
    if (!isActive || !WRAPPER) return;
    WRAPPER->Play(patternID);
}

void Haptic::RegisterPattern(const HapticPattern& pattern) {
    // Does not test isActive, so a pattern registered while haptics are off can play once they are
    // on.
    if (WRAPPER) WRAPPER->RegisterPattern(pattern);
}

void Haptic::Reset() {
    isActive = false;
    isInitialised = false;
    verboseLogging = false;
    WRAPPER.reset();
    save.reset();
    StateChanged.Clear();
}

namespace {

const engine::ResetHook kResetHook{"Haptic", &Haptic::Reset, {&SaveController::Reset, &engine::Vibrator::Reset}};

}  // namespace

}  // namespace Veltrane
