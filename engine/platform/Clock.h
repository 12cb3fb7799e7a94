#pragma once

#include <chrono>

namespace engine {

// Wall-clock time for gameplay (daily rewards, timers across sessions), kept
// apart from the frame clock. Tests freeze and move it. Safe from any thread.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Duration = std::chrono::system_clock::duration;

    static TimePoint UtcNow();
    // UtcNow() shifted by the local offset.
    static TimePoint Now();

    // Freezes the clock at `utc` until UseSystemClock().
    static void SetFixedUtc(TimePoint utc);
    // Moves the clock forward (or back, when negative). On the system clock it
    // adds a lasting shift, so the clock keeps running from the new time.
    static void Advance(Duration amount);
    // Back to the real time, without a shift.
    static void UseSystemClock();
    static bool IsFixed();

    static void SetLocalOffset(std::chrono::minutes offset);
    static std::chrono::minutes LocalOffset();
    // The offset of the machine's time zone, measured once per process.
    static std::chrono::minutes SystemLocalOffset();

    static void Reset();
};

}  // namespace engine
