#include "game/core/utils/UniqueIDUtils.h"

#include <array>
#include <cstdint>
#include <random>

namespace Veltrane {

std::string UniqueIDUtils::GetUniqueID() {
    // Its own entropy-seeded generator: the seeded gameplay generator would
    // hand out the same identifiers every run, and drawing from it would
    // shift the game's replayable sequence.
    static std::mt19937_64 generator{std::random_device{}()};
    std::array<std::uint8_t, 16> bytes{};
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(generator() & 0xFF);
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 1
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace Veltrane
