/*
 * Computes a record's hash by decoding the UTF-8 key into UTF-16 units and mixing these into two
 * running 32-bit values. Saved entries are found by this number, so a change in the decoding or
 * the arithmetic would orphan existing records.
 */
#include "game/core/save/KeyHash.h"

namespace Veltrane {

std::vector<char16_t> KeyHash::ToUtf16(std::string_view utf8) {
    std::vector<char16_t> units;
    units.reserve(utf8.size());
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(utf8[k]); };
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char lead = byte(i);
        const int length = lead < 0x80 ? 1
            : (lead >> 5) == 0x6       ? 2
            : (lead >> 4) == 0xE       ? 3
            : (lead >> 3) == 0x1E      ? 4
                                       : 0;
        bool valid = length > 0 && i + length <= utf8.size();
        for (int k = 1; valid && k < length; ++k) valid = (byte(i + k) & 0xC0) == 0x80;
        uint32_t cp = 0xFFFD;
        if (valid) {
            cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
            for (int k = 1; k < length; ++k) cp = (cp << 6) | (byte(i + k) & 0x3F);
            // The smallest code point each length may carry: C0 80 would decode to 0, below 0x80,
            // so it is rejected as overlong.
            const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
            if (cp < minimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) valid = false;
        }
        if (!valid) {
            cp = 0xFFFD;
            // Only one byte is skipped, so a good character right after a bad byte is still
            // decoded.
            i += 1;
        } else {
            i += length;
        }
        // Beyond 16 bits a surrogate pair is needed: U+1F600 leaves 0xF600 and becomes D83D DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
    }
    return units;
}

std::int32_t KeyHash::Of(std::string_view key) {
    const std::vector<char16_t> units = ToUtf16(key);
    uint32_t h1 = 5381;
    uint32_t h2 = 5381;
    // Even units go into h1 and odd ones into h2, up to the first zero unit. For "a", h1 is
    // 177604, h2 stays 5381 and the result is 372029373. Unsigned arithmetic makes the overflow
    // wrap.
    for (size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        h1 = ((h1 << 5) + h1) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        h2 = ((h2 << 5) + h2) ^ units[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

}  // namespace Veltrane
