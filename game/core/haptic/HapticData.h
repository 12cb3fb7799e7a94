#pragma once

namespace Veltrane {

// A short pulse: how long (seconds) and how strong (0 to 1).
struct HapticData {
    float Duration = 0.0f;
    float Intensity = 0.0f;
};

}  // namespace Veltrane
