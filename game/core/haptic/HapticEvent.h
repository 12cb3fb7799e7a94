#pragma once

namespace Veltrane {

// One pulse of a pattern; times in seconds from the pattern's start.
// Sharpness is kept for back ends that can shape a pulse; the device
// vibrator cannot.
struct HapticEvent {
    float Intensity = 0.0f;
    float Sharpness = 0.0f;
    float StartTime = 0.0f;
    float Duration = 0.0f;
};

}  // namespace Veltrane
