#pragma once

#include <memory>
#include <string_view>

#include "game/core/haptic/BaseHapticWrapper.h"
#include "game/core/haptic/HapticData.h"
#include "game/core/haptic/HapticPattern.h"
#include "game/core/save/SaveRecord.h"
#include "game/core/save/SimpleBoolSave.h"
#include "game/core/utils/SimpleBoolCallback.h"

namespace Veltrane {

// The vibration service: short pulses, presets and registered patterns, all
// silent while the player has vibration switched off (the default).
class Haptic {
public:
    static constexpr std::string_view kSaveKey = "haptic";

    static inline const HapticData HAPTIC_LIGHT{0.05f, 0.0f};
    static inline const HapticData HAPTIC_MEDIUM{0.08f, 0.4f};
    static inline const HapticData HAPTIC_HARD{0.12f, 0.6f};
    static inline const HapticPattern PATTERN_LIGHT{"light", {HapticEvent{1.0f, 0.0f, 0.0f, 0.3f}}};

    // Raised with the new value whenever the switch is set.
    static SimpleBoolCallback StateChanged;

    Haptic() = delete;

    // Reads the switch from the "haptic" record and brings up this
    // platform's back end (the device vibrator where the platform has one).
    static void Initialise();
    static void EnableVerboseLogging();

    static bool IsActive();
    // Kept in the record, which is written with the store's next save: the
    // switch alone does not ask for a save.
    static void SetIsActive(bool value);
    static bool IsInitialised();
    static bool VerboseLogging();
    // The back end in use; none before Initialise or on an unsupported platform.
    static BaseHapticWrapper* Wrapper();

    static void Play(const HapticData& hapticData);
    // Nothing for a duration that is not above 0.
    static void Play(float duration, float intensity);
    static void Play(const HapticPattern& pattern);
    static void Play(std::string_view patternID);
    static void RegisterPattern(const HapticPattern& pattern);

    // Forgets everything, as a new process would start (tests, tools).
    static void Reset();

private:
    static std::unique_ptr<BaseHapticWrapper> CreatePlatformWrapper();

    static bool isActive;
    static bool isInitialised;
    static bool verboseLogging;
    static std::unique_ptr<BaseHapticWrapper> WRAPPER;
    static SaveRecord<SimpleBoolSave> save;
};

}  // namespace Veltrane
