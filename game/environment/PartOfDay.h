#pragma once

namespace Veltrane {

// The parts of a day a preset may enable; a set of flags.
enum class PartOfDay { Day = 1, Night = 2, Evening = 4, Morning = 8 };

constexpr PartOfDay operator|(PartOfDay a, PartOfDay b) {
    return static_cast<PartOfDay>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasPart(PartOfDay set, PartOfDay part) { return (static_cast<int>(set) & static_cast<int>(part)) != 0; }

}  // namespace Veltrane
