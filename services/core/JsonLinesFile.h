#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace services {

// A file in the data folder that an offline stand-in writes what it was sent
// to, one JSON object a line, so that a developer can read what a session
// reported. The file is made afresh on the first line of a session (never
// written through a link or a file left at its name) and kept open after.
// A file that cannot be made is logged once and the lines are dropped.
// Safe from any thread.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string fileName);
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    void Append(const nlohmann::ordered_json& line);
    // Where the lines go (in the data folder as it is now, until the first line).
    std::filesystem::path Path() const;

private:
    bool OpenLocked();

    mutable std::mutex mutex_;
    std::string fileName_;
    std::filesystem::path path_;
    int fd_ = -1;
    bool failed_ = false;
};

}  // namespace services
