#include "engine/text/QuotedText.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Nothing that is not printable ASCII leaves raw: a line break cannot start a
// forged log line, an escape sequence cannot reach the terminal, and a
// backslash is doubled so that an escape in the text cannot pass for ours.
TEST(QuotedTextTest, EveryByteOutsidePrintableAsciiIsWrittenAsItsCode) {
    const struct {
        std::string text;
        const char* escaped;
    } cases[] = {
        {"plain text, 42!", "plain text, 42!"},
        {"", ""},
        {"a\nb\r\tc", "a\\x0ab\\x0d\\x09c"},
        {"\x1b[2J\x07", "\\x1b[2J\\x07"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"back\\slash \\x41", "back\\\\slash \\\\x41"},
        {"del\x7f \xc3\xa9 \x9b", "del\\x7f \\xc3\\xa9 \\x9b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(QuotedText::Escaped(c.text), c.escaped);
        EXPECT_EQ(QuotedText::Of(c.text), std::string("'") + c.escaped + "'");
    }
}

TEST(QuotedTextTest, LongTextIsCutBeforeEscapingAndTheCutIsMarked) {
    const std::string longText(100, 'x');
    EXPECT_EQ(QuotedText::Of(longText), "'" + std::string(QuotedText::kMaxBytes, 'x') + "...'");
    EXPECT_EQ(QuotedText::Escaped(longText), longText) << "whole unless a length is given";
    EXPECT_EQ(QuotedText::Escaped("ab\ncd", 3), "ab\\x0a...");
    EXPECT_EQ(QuotedText::Of("abc", 3), "'abc'") << "no mark when nothing is cut";
}

}  // namespace
}  // namespace engine
