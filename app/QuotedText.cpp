/*
 * Cuts the input first and escapes it byte by byte afterwards, so maxBytes limits input bytes and
 * the result can be longer.
 */
#include "app/QuotedText.h"

namespace app {

std::string QuotedText::Of(std::string_view text, std::size_t maxBytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    const bool cut = text.size() > maxBytes;
    if (cut) text = text.substr(0, maxBytes);
    std::string quoted = "'";
    for (char c : text) {
        // Unsigned, so that a byte from 0x80 up still gives table indexes of 0 to 15: 0xE9 becomes
        // \xe9.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            quoted += c;
        } else if (c == '\\') {
            quoted += "\\\\";
        } else {
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xF];
        }
    }
    if (cut) quoted += "...";
    quoted += "'";
    return quoted;
}

}  // namespace app
