#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// A file that comes from outside the program (an input script, a settings
// file, a file of remote values), read whole and safely: only a regular file
// is read, so a FIFO or a device is refused at once instead of being waited
// on (which would hold up the start and the quit signals with it), and never
// more than a cap, however large the file is or grows while it is read.
class SmallFile {
public:
    enum class Outcome { Read, Missing, Refused };

    struct Contents {
        Outcome outcome = Outcome::Refused;
        std::string text;
        // Why it was not read: "No such file or directory", "it is a folder",
        // "it is not a regular file", "it is larger than 1 MiB", ...
        std::string error;
    };

    SmallFile() = delete;

    static Contents Read(const std::filesystem::path& path, std::size_t maxBytes);
    // "4 MiB", "2 KiB" or "100 bytes".
    static std::string SizeText(std::size_t bytes);
};

}  // namespace engine
