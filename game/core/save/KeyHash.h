#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Veltrane {

// The 32-bit hash under which a record is filed. It must be the same in every
// run and on every device, so it is defined on the key's UTF-16 code units
// (the key is UTF-8 here), never on anything platform-dependent.
class KeyHash {
public:
    static std::int32_t Of(std::string_view key);
    // Malformed UTF-8 becomes U+FFFD, so every key hashes to something.
    static std::vector<char16_t> ToUtf16(std::string_view utf8);
};

}  // namespace Veltrane
