#pragma once

#include <functional>
#include <string_view>

#include "game/core/haptic/HapticPattern.h"

namespace Veltrane {

// A platform's way of vibrating. Every call into a device goes through Try,
// so that a device that refuses costs the game one pulse, never a crash.
class BaseHapticWrapper {
public:
    virtual ~BaseHapticWrapper() = default;

    virtual void Initialise() = 0;
    virtual void Play(float duration, float intensity) = 0;
    virtual void Play(std::string_view patternID) = 0;
    virtual void RegisterPattern(const HapticPattern& pattern) = 0;

    // "[Haptic]: <message>" to the information log, only with verbose logging.
    void Log(std::string_view message) const;
    // Runs the action; when it fails, logs "[Haptic]: <errorMessage>" and
    // then the failure itself, both as errors. True when it ran through.
    bool Try(const std::function<void()>& action, std::string_view errorMessage) const;
};

}  // namespace Veltrane
