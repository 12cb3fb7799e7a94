#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

// A text element. The content is kept exactly as set (inline sprite tags and
// other markup included). Nothing is laid out with a real font; the preferred
// size follows a fixed rule that tests can count on:
//   glyphs: each character (a UTF-8 code point) is one glyph; with rich text
//     on, a "<sprite ...>" tag is one glyph and any other markup tag
//     ("<b>", "</color>", "<size=40>") is none; a '<' that opens no tag on
//     its line is an ordinary glyph;
//   preferred width = glyphs of the longest line × font size × 0.5;
//   preferred height = lines × font size × 1.2 (an empty text has no line;
//     "\n" separates lines, so "a\n" has two).
class Text : public Graphic {
public:
    static constexpr float kGlyphWidth = 0.5f;
    static constexpr float kLineHeight = 1.2f;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    // Negative sizes become 0.
    void setFontSize(int size) { fontSize_ = size < 0 ? 0 : size; }
    bool richText() const { return richText_; }
    void setRichText(bool value) { richText_ = value; }

    float preferredWidth() const;
    float preferredHeight() const;

    // The rule above, for one line of text.
    static int GlyphCount(std::string_view line, bool richText = true);
    static int LineCount(std::string_view text);

private:
    std::string text_;
    int fontSize_ = 14;
    bool richText_ = true;
};

}  // namespace engine
