#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Veltrane {

// File helpers for the persistent data folder ("PDP") and for absolute paths.
class Serializer {
public:
    static std::filesystem::path PathAtPDP(std::string_view fileName);
    static bool FileExistsAtPDP(std::string_view fileName);
    static void DeleteFileAtPDP(std::string_view fileName);
    static bool FileExists(const std::filesystem::path& path);
    static void DeleteFile(const std::filesystem::path& path);

    // False with a reason when the file cannot be read.
    static bool ReadAllBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string& error);
    // Writes next to the target, flushes to disk, then renames over it, so a
    // crash mid-write leaves the previous file whole. On failure the
    // temporary file is removed and the target is untouched.
    static bool WriteAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                                std::string& error);
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

    // Renames a file that cannot be used to "<name>.unreadable-<UTC time>"
    // beside it (or copies it there, when it stays in use), so that whatever
    // replaces it does not destroy it, and removes the oldest such copies
    // beyond `keep`. The new path, or nothing with a reason on failure.
    enum class Aside { Move, Copy };
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path, Aside how, size_t keep,
                                                         std::string& error);
};

}  // namespace Veltrane
