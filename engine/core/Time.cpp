/*
 * Reads and adjusts the clocks of the current engine and keeps no values of its own. The engine is
 * looked up again on each access, and the setters leave the old value in place when they refuse a
 * new one.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
const Engine::Clocks& C() { return Engine::Current().clocks(); }
}  // namespace

float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
void Time::setFixedDeltaTime(float seconds) {
    // The negated comparison also refuses NaN, which fails every ordering test; a plain `seconds
    // <= 0` would let it past this half.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        Log::Error("[Time]: the physics step must be a positive number of seconds");
        return;
    }
    Engine::Current().clocks().fixedDeltaTime = seconds;
}
// Narrowing loses precision as the clock grows: near 100000 seconds neighbouring floats are about
// 0.008 apart, so long-running timing needs timeAsDouble.
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return C().inFixedStep ? C().fixedTime : C().time; }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
double Time::unscaledTimeAsDouble() { return C().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return C().realtimeSinceStartup; }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
float Time::timeScale() { return C().timeScale; }
void Time::setTimeScale(float scale) {
    // Zero is accepted here, unlike for the physics step.
    if (!(scale >= 0) || !std::isfinite(scale)) {
        Log::Error("[Time]: time scale must be zero or positive, got " + std::to_string(scale));
        return;
    }
    Engine::Current().clocks().timeScale = scale;
}
int64_t Time::frameCount() { return C().frameCount; }
bool Time::inFixedTimeStep() { return C().inFixedStep; }
float Time::maximumDeltaTime() { return C().maximumDeltaTime; }
void Time::setMaximumDeltaTime(float seconds) {
    // Zero, negative and NaN values are dropped without a log entry.
    if (seconds > 0) Engine::Current().clocks().maximumDeltaTime = seconds;
}

}  // namespace engine
