#pragma once

#include <cstdint>

#include "engine/math/Rect.h"

namespace engine {

// The display the game draws to. On a device the platform layer feeds these
// values; in tests and tools they are plain settings. Main thread only.
class Screen {
public:
    struct RefreshRate {
        std::uint32_t numerator = 60;
        std::uint32_t denominator = 1;

        // Frames per second; 0 for a rate with no denominator.
        double value() const { return denominator == 0 ? 0.0 : static_cast<double>(numerator) / denominator; }
        friend bool operator==(const RefreshRate&, const RefreshRate&) = default;
    };

    // sleepTimeout() values besides a number of seconds.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int width();
    static int height();
    // Width over height.
    static float aspect();
    // Non-positive sizes are refused with a warning. The safe area goes back
    // to the full screen: insets measured for the old size no longer apply.
    static void SetResolution(int width, int height);

    static float dpi();
    static void SetDpi(float dpi);

    // In pixels, inside the full screen rectangle.
    static Rect safeArea();
    static void SetSafeArea(const Rect& area);

    static RefreshRate refreshRate();
    static void SetRefreshRate(RefreshRate rate);

    static int sleepTimeout();
    // Seconds (> 0), NeverSleep or SystemSetting; anything else is refused.
    static void SetSleepTimeout(int timeout);

    static void Reset();
};

}  // namespace engine
