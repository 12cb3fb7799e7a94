#pragma once

#include <cstdint>

namespace Veltrane {

// The kinds of work a worker can do, as flags: a task carries one kind, a
// worker's mask says which kinds it may take.
enum class HelperTaskType : std::uint32_t {
    None = 0,
    GatherWood = 1,
    GatherStone = 2,
    GatherBerry = 4,
    GatherCoconut = 8,
    GatherGrass = 16,
    GatherPumpkin = 32,
    Gathering = 63,
    Storing = 1024,
    ConverterStoring = 2048,
    Building = 32768,
    Fishing = 65536,
};

constexpr HelperTaskType operator|(HelperTaskType a, HelperTaskType b) {
    return static_cast<HelperTaskType>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

// True when `type` is a kind at all and every one of its bits is in `mask`.
constexpr bool IsTypeInMask(HelperTaskType type, HelperTaskType mask) {
    const auto bits = static_cast<std::uint32_t>(type);
    return bits != 0 && (bits & static_cast<std::uint32_t>(mask)) == bits;
}

constexpr bool HasFlag(HelperTaskType mask, HelperTaskType flag) { return IsTypeInMask(flag, mask); }

}  // namespace Veltrane
