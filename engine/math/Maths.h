#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace engine {

// Scalar helpers shared by every maths type. Trigonometric functions take
// radians (multiply by Deg2Rad); the angle helpers (LerpAngle, DeltaAngle,
// MoveTowardsAngle) work in degrees like the rest of the engine API.
struct Maths {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive (denormal) float; Approximately relies on it for values near zero.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // The one float-to-int conversion: NaN gives 0, out-of-range values saturate,
    // everything else truncates toward zero. A raw cast is undefined behaviour for
    // NaN and out-of-range input, so nothing else in the engine should use one.
    static int SafeToInt(double value);
    static std::int64_t SafeToInt64(double value);

    static float Abs(float v) { return std::fabs(v); }
    static int Abs(int v) {
        return v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : (v < 0 ? -v : v);
    }

    static float Min(float a, float b) { return a < b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    // Empty lists give 0.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);

    // Mixed argument types (Clamp(f, 0, 1), Min(i, 0.5f)) would be ambiguous between
    // the int and float overloads; these resolve them by the usual arithmetic
    // promotion: any floating argument makes the call a float call.
    template <typename A, typename B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> && !std::is_same_v<A, B>) static auto Min(A a, B b) {
        if constexpr (std::is_floating_point_v<std::common_type_t<A, B>>)
            return Min(static_cast<float>(a), static_cast<float>(b));
        else
            return Min(static_cast<int>(a), static_cast<int>(b));
    }
    template <typename A, typename B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> && !std::is_same_v<A, B>) static auto Max(A a, B b) {
        if constexpr (std::is_floating_point_v<std::common_type_t<A, B>>)
            return Max(static_cast<float>(a), static_cast<float>(b));
        else
            return Max(static_cast<int>(a), static_cast<int>(b));
    }

    // 1 for zero and positive values (and NaN), -1 for negative ones.
    static float Sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

    static float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    template <typename V, typename L, typename H>
    requires(std::is_arithmetic_v<V>&& std::is_arithmetic_v<L>&& std::is_arithmetic_v<H> &&
             !(std::is_same_v<V, L> && std::is_same_v<L, H>)) static auto Clamp(V value, L min, H max) {
        if constexpr (std::is_floating_point_v<std::common_type_t<V, L, H>>)
            return Clamp(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
        else
            return Clamp(static_cast<int>(value), static_cast<int>(min), static_cast<int>(max));
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }
    // Degrees; takes the shorter way round.
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest signed difference target - current in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Wraps t into [0, length).
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring toward target. Updates velocity; never overshoots.
    // A non-positive deltaTime leaves both value and velocity unchanged.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);

    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Half-way cases go to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
    static float Round(float v);
    static int RoundToInt(float v) { return SafeToInt(Round(v)); }
    static int FloorToInt(float v) { return SafeToInt(std::floor(v)); }
    static int CeilToInt(float v) { return SafeToInt(std::ceil(v)); }
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }

    static float Sqrt(float v) { return std::sqrt(v); }
    static float Pow(float v, float p) { return std::pow(v, p); }
    static float Exp(float v) { return std::exp(v); }
    static float Log(float v) { return std::log(v); }
    static float Log(float v, float base) { return std::log(v) / std::log(base); }
    static float Log10(float v) { return std::log10(v); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float v) { return std::asin(v); }
    static float Acos(float v) { return std::acos(v); }
    static float Atan(float v) { return std::atan(v); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // Nearest power of two (ties go up); 1 for values below 2, capped at 2^30.
    static int ClosestPowerOfTwo(int value);
    // Smallest power of two >= value; 1 for values below 2, capped at 2^30.
    static int NextPowerOfTwo(int value);
};

}  // namespace engine
