/*
 * Measures text by counting rather than by font: the widest line's glyphs give the width and the
 * number of newlines gives the height. Markup is skipped within one line at a time, so a tag
 * cannot span a newline.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts each code point once, at
// its lead byte.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool IsTagStart(char c) { return c == '/' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

template <class F>
void ForEachLine(std::string_view text, F&& visit) {
    // The piece after the last newline is visited even when empty, so "a\n" gives "a" and "".
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        visit(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

}  // namespace

int Text::GlyphCount(std::string_view line, bool richText) {
    int glyphs = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (richText && line[i] == '<' && i + 1 < line.size() && IsTagStart(line[i + 1])) {
            size_t close = line.find('>', i + 1);
            if (close != std::string_view::npos) {
                if (line.substr(i + 1, 6) == "sprite") ++glyphs;
                // The loop's increment then steps past the '>'. "a<b>c</b>" counts 2; an unclosed
                // '<' falls through and counts as a glyph.
                i = close;
                continue;
            }
        }
        if (!IsContinuationByte(line[i])) ++glyphs;
    }
    return glyphs;
}

int Text::LineCount(std::string_view text) {
    if (text.empty()) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

float Text::preferredWidth() const {
    int widest = 0;
    if (!text_.empty())
        ForEachLine(text_, [&](std::string_view line) { widest = std::max(widest, GlyphCount(line, richText_)); });
    return static_cast<float>(widest) * static_cast<float>(fontSize_) * kGlyphWidth;
}

float Text::preferredHeight() const {
    return static_cast<float>(LineCount(text_)) * static_cast<float>(fontSize_) * kLineHeight;
}

}  // namespace engine
