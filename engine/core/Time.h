#pragma once

#include <cstdint>

namespace engine {

// The current engine's clocks. Inside a physics step, `deltaTime` is the
// fixed step and `time` the physics clock.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float fixedTime();
    static float timeScale();
    // Negative or non-finite scales are refused (kept as they were).
    static void setTimeScale(float scale);
    static int64_t frameCount();
    static bool inFixedTimeStep();
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float seconds);
};

}  // namespace engine
