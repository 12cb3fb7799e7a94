/*
 * Implements numeric helpers: saturating conversions, minimum and maximum of lists, wrapping,
 * angles, easing, rounding and powers of two. The angle functions build on Repeat through
 * DeltaAngle, so they follow the shorter way round. Nothing is stored between calls; SmoothDamp
 * keeps its running velocity in the caller's variable.
 */
#include "engine/math/Maths.h"

namespace engine {

// Drops the fraction towards zero (-2.5 gives -2) and saturates, because casting an out-of-range
// double to int is undefined behaviour. NaN gives 0.
int Maths::SafeToInt(double value) {
    if (std::isnan(value)) return 0;
    const double truncated = std::trunc(value);
    if (truncated >= 2147483647.0) return std::numeric_limits<int>::max();
    if (truncated <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(truncated);
}

std::int64_t Maths::SafeToInt64(double value) {
    if (std::isnan(value)) return 0;
    const double truncated = std::trunc(value);
    // 2^63 is exactly representable; anything at or above it cannot be an int64.
    if (truncated >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (truncated <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(truncated);
}

float Maths::Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float result = *values.begin();
    for (float v : values) result = Min(result, v);
    return result;
}

int Maths::Min(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int result = *values.begin();
    for (int v : values) result = Min(result, v);
    return result;
}

float Maths::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    // Seeded from the first element and not from 0, so {-3, -1} gives -1.
    float result = *values.begin();
    for (float v : values) result = Max(result, v);
    return result;
}

int Maths::Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int result = *values.begin();
    for (int v : values) result = Max(result, v);
    return result;
}

// Negative input wraps upwards: Repeat(-0.25, 1) is 0.75. The clamp absorbs rounding errors, so
// the result can equal length itself.
float Maths::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

// Folds a doubled period: for t = 5 and length 3, Repeat gives 5 and the result is 3 - 2 = 1.
float Maths::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

// The result lies in (-180, 180]: from 350 to 10 it is 20, from 10 to 350 it is -20.
float Maths::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Maths::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Maths::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Maths::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at the equivalent angle nearest to current, without wrapping: 350 towards 10 by at most
    // 5 heads for 370 and returns 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Maths::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Maths::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Also catches NaN; velocity stays untouched.
    if (!(deltaTime > 0.0f)) return current;
    // Keeps the division below away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Cheap approximation of exp(-x) that stays stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance to the target is what enforces maxSpeed.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the output has reached or passed the real target; snapping there and clearing the
    // velocity prevents overshoot.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float Maths::Round(float v) {
    // Infinity minus its floor would be NaN, so non-finite values leave early.
    if (!std::isfinite(v)) return v;
    const float lower = std::floor(v);
    const float fraction = v - lower;
    if (fraction < 0.5f) return lower;
    if (fraction > 0.5f) return lower + 1.0f;
    // Exactly half-way: pick the even neighbour.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Maths::ClosestPowerOfTwo(int value) {
    if (value < 2) return 1;
    constexpr std::int64_t cap = std::int64_t{1} << 30;
    std::int64_t lower = 1;
    while (lower * 2 <= value) lower *= 2;
    const std::int64_t upper = lower * 2;
    // Ties go up: 6 is 2 away from both 4 and 8 and gives 8. The 64-bit type lets upper reach 2^31
    // before the cap.
    const std::int64_t result = (value - lower < upper - value) ? lower : upper;
    return static_cast<int>(result > cap ? cap : result);
}

int Maths::NextPowerOfTwo(int value) {
    if (value < 2) return 1;
    constexpr std::int64_t cap = std::int64_t{1} << 30;
    std::int64_t p = 1;
    while (p < value) p *= 2;
    // Above 2^30 the cap makes the result smaller than value, since 2^31 does not fit an int.
    return static_cast<int>(p > cap ? cap : p);
}

}  // namespace engine
