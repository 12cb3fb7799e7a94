#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// splitmix32 spreads a small or patterned seed (0, 1, 2...) across all four
// words, so neighbouring seeds do not start with neighbouring sequences.
std::uint32_t SplitMix32(std::uint32_t& s) {
    std::uint32_t z = (s += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

Random::State Seeded(std::uint32_t seed) {
    std::uint32_t s = seed;
    Random::State state;
    state.x = SplitMix32(s);
    state.y = SplitMix32(s);
    state.z = SplitMix32(s);
    state.w = SplitMix32(s);
    if (state == Random::State{}) state.w = 1;
    return state;
}

Random::State& Current() {
    static Random::State state = Seeded(0);
    return state;
}

// Uniform in [0, bound), bound > 0, without modulo bias (multiply-shift with
// rejection of the short last stripe).
std::uint32_t Below(std::uint32_t bound) {
    std::uint64_t m = static_cast<std::uint64_t>(Random::NextUInt()) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(Random::NextUInt()) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Current() = Seeded(seed); }

Random::State Random::GetState() { return Current(); }

void Random::SetState(const State& state) {
    if (state == State{}) {
        Log::Error("[Random]: refused an all-zero state");
        return;
    }
    Current() = state;
}

std::uint32_t Random::NextUInt() {
    State& s = Current();
    std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

int Random::Range(int a, int b) {
    if (a == b) return a;
    // The span of two ints always fits in 32 unsigned bits.
    if (a < b) {
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
        return static_cast<int>(static_cast<std::int64_t>(a) + Below(span));
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(a) - b);
    return static_cast<int>(static_cast<std::int64_t>(a) - Below(span));
}

float Random::Range(float a, float b) {
    const float v = std::lerp(a, b, Value());
    // lerp is exact at both ends; the clamp guards the rounding in between.
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

float Random::Value() {
    // 24 bits over 2^24 - 1 steps, so both 0 and 1 are reachable; 24 bits is
    // all a float below 1 can tell apart.
    constexpr float kSteps = static_cast<float>((1u << 24) - 1u);
    return static_cast<float>(NextUInt() >> 8) / kSteps;
}

Vector2 Random::InsideUnitCircle() {
    // Rejection keeps the distribution exactly uniform; about 1.27 tries.
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return Vector2{x, y};
    }
}

Vector3 Random::InsideUnitSphere() {
    // About 1.9 tries on average.
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) return Vector3{x, y, z};
    }
}

Vector3 Random::OnUnitSphere() {
    // Uniform height and angle give a uniform surface (Archimedes).
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3{r * std::cos(angle), r * std::sin(angle), z};
}

bool Random::Chance(float p) { return Value() < p; }

void Random::Reset() { InitState(0); }

namespace {

const ResetHook kResetHook{"Random", &Random::Reset};

}  // namespace

}  // namespace engine
