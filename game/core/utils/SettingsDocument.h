#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Veltrane {

// A settings file the program reads at start: one JSON object, read whole as
// a regular file of at most kMaxFileBytes. Whatever makes it unusable is
// logged under the reader's prefix, followed by what happens instead
// (`fallback`, such as "the hub keeps its defaults"): a missing file as a
// plain note, one that cannot be read (a folder, a FIFO, too large) as an
// error, one that is not a JSON object as a warning. Names and paths from
// outside are escaped in the log.
class SettingsDocument {
public:
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    SettingsDocument() = delete;

    // The file's object, or a discarded value when there is none to use.
    static nlohmann::json Read(const std::filesystem::path& file, std::string_view logPrefix,
                               std::string_view fallback);
    // The warning for a member the reader does not know.
    static void WarnUnknown(std::string_view logPrefix, std::string_view key);
};

}  // namespace Veltrane
