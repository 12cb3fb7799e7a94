#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text that came from outside (a script, the command line, a settings or
// remote-values file), made safe to echo in a log line or a message: every
// byte that is not printable ASCII is written as \xNN and a backslash as \\,
// so that control characters, NUL, a line break or a stray escape sequence
// never reach the terminal raw and never start a line of their own. A cut to
// a readable length is marked with "...".
class QuotedText {
public:
    static constexpr std::size_t kMaxBytes = 40;
    static constexpr std::size_t kWhole = static_cast<std::size_t>(-1);

    // In single quotes, cut to `maxBytes`.
    static std::string Of(std::string_view text, std::size_t maxBytes = kMaxBytes);
    // Escaped only, for text that stands where the reader expects it (a
    // value after its key, a path): whole unless `maxBytes` is given.
    static std::string Escaped(std::string_view text, std::size_t maxBytes = kWhole);
};

}  // namespace engine
