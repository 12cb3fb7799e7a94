#pragma once

#include <cstdint>
#include <filesystem>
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
};

}  // namespace Veltrane
