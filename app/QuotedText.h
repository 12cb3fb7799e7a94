#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// Text that came from outside (a script, the command line), made safe to
// echo in a message: in single quotes, cut to a readable length ("..." marks
// the cut), with every byte that is not printable ASCII written as \xNN, so
// that control characters, NUL or a stray escape sequence never reach the
// terminal raw.
class QuotedText {
public:
    static constexpr std::size_t kMaxBytes = 40;

    static std::string Of(std::string_view text, std::size_t maxBytes = kMaxBytes);
};

}  // namespace app
