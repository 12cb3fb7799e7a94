#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The shared gameplay generator: one seeded sequence per process, so a replay
// seeded the same way draws the same numbers. Starts seeded with 0. Not
// thread-safe: main thread only; worker threads keep their own generators.
class Random {
public:
    // xorshift128 words; copy it to replay a stretch of draws.
    struct State {
        std::uint32_t x = 0;
        std::uint32_t y = 0;
        std::uint32_t z = 0;
        std::uint32_t w = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(std::uint32_t seed);
    static State GetState();
    // An all-zero state would yield zeros forever; it is refused with an error.
    static void SetState(const State& state);

    // a <= v < b; a when a == b; when b < a, b < v <= a. The end that is
    // exclusive is always b, whichever way round.
    static int Range(int a, int b);
    // Between a and b, both included, in either order.
    static float Range(float a, float b);
    // 0 <= v <= 1.
    static float Value();
    // Uniform over the disc / ball of radius 1.
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    // Uniform over the sphere's surface; length 1 up to float rounding.
    static Vector3 OnUnitSphere();
    // True with probability p (Value() < p).
    static bool Chance(float p);

    static std::uint32_t NextUInt();

    static void Reset();
};

}  // namespace engine
