/*
 * Turns outside text into printable ASCII for messages, with Of adding single quotes around what
 * Escaped returns.
 */
#include "engine/text/QuotedText.h"

namespace engine {

std::string QuotedText::Of(std::string_view text, std::size_t maxBytes) { return "'" + Escaped(text, maxBytes) + "'"; }

std::string QuotedText::Escaped(std::string_view text, std::size_t maxBytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    const bool cut = text.size() > maxBytes;
    // The limit counts input bytes, before escaping, so the result can be longer than maxBytes.
    if (cut) text = text.substr(0, maxBytes);
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        // Unsigned, so the shift below gives an index of 0 to 15: byte 0xE9 becomes \xe9.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            escaped += c;
        } else if (c == '\\') {
            escaped += "\\\\";
        } else {
            escaped += "\\x";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xF];
        }
    }
    if (cut) escaped += "...";
    return escaped;
}

}  // namespace engine
