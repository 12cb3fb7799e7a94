#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A stored file that the program cannot use (damaged, cut short, written by a
// later version, not a file at all) is kept for a person or a later version
// to recover, instead of being replaced by whatever the program writes next.
class UnreadableFile {
public:
    enum class Aside { Move, Copy };

    UnreadableFile() = delete;

    // Renames the file to "<name>.unreadable-<UTC time>" beside it (or copies
    // it there, when it stays in use) and removes the oldest such copies
    // beyond `keep`; only regular files count, so a folder set aside is never
    // removed. The new path, or nothing with a reason on failure.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path, Aside how, std::size_t keep,
                                                         std::string& error);
};

}  // namespace engine
