#pragma once

#include "game/core/haptic/BaseHapticWrapper.h"

namespace Veltrane {

// The editor has no motor: it only reports what would have played.
class EditorHapticWrapper : public BaseHapticWrapper {
public:
    void Initialise() override;
    void Play(float duration, float intensity) override;
    void Play(std::string_view patternID) override;
    void RegisterPattern(const HapticPattern& pattern) override;
};

}  // namespace Veltrane
