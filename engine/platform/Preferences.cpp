/*
 * Keeps integer settings in a sorted in-memory map that is filled from a JSON file on first access
 * and written back only by Save. Every read or change goes through Loaded(), which compares the
 * current data path with the one the map came from and reads again when they differ. Problems with
 * the file are logged and never thrown at the caller: a bad file reads as empty, and a failed Save
 * returns false with the map unchanged. Nothing here locks, so the state relies on being used from
 * one thread.
 */
#include "engine/platform/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.json";
constexpr const char* kTempFileName = "prefs.json.tmp";

// `loaded` is separate from the map because an empty map is also a valid result of reading;
// without it a missing file would be looked up on each access.
struct PreferencesState {
    bool loaded = false;
    std::filesystem::path loadedFrom;
    // Ordered, so that the file is stable between saves and diffs well.
    std::map<std::string, int, std::less<>> values;
};

PreferencesState& State() {
    static PreferencesState state;
    return state;
}

std::filesystem::path FilePath() { return Application::DataPath() / kFileName; }

// Returns whatever could be read. A missing file is the normal first run and gives an empty map
// silently, while an unreadable or malformed one gives an empty map and an error.
std::map<std::string, int, std::less<>> ReadFile(const std::filesystem::path& path) {
    std::map<std::string, int, std::less<>> values;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return values;

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("[Preferences]: could not open " + path.string() + "; starting empty");
        return values;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // With exceptions off, a syntax error comes back as a discarded value, which has to be tested
    // before anything else is asked of the document.
    const nlohmann::json document = nlohmann::json::parse(buffer.str(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        Log::Error("[Preferences]: " + path.string() + " is not valid JSON; starting empty");
        return values;
    }
    if (!document.is_object()) {
        Log::Error("[Preferences]: " + path.string() + " does not hold a JSON object; starting empty");
        return values;
    }
    int skipped = 0;
    for (const auto& [key, value] : document.items()) {
        // Floating-point numbers fail this test even when whole, so 3.0 is skipped while 3 is
        // kept.
        if (value.is_number_integer()) {
            // Unsigned values above INT64_MAX are stored unsigned; anything
            // outside int is as foreign as a string.
            if (value.is_number_unsigned()) {
                // The range is checked in the wide type before narrowing: 3000000000 exceeds
                // 2147483647 and is skipped, where a bare cast would have stored a different
                // number.
                const auto u = value.get<std::uint64_t>();
                if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                    values[key] = static_cast<int>(u);
                    continue;
                }
            } else {
                const auto i = value.get<std::int64_t>();
                if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) {
                    values[key] = static_cast<int>(i);
                    continue;
                }
            }
        }
        // Reached by values of another type and by integers outside int. They never enter the map,
        // so the next Save writes the file without them.
        ++skipped;
    }
    if (skipped > 0) {
        Log::Error("[Preferences]: skipped " + std::to_string(skipped) + " entr" + (skipped == 1 ? "y" : "ies") +
                   " without an integer value in " + path.string());
    }
    return values;
}

// The gate to the map. The path is worked out on each call, so a changed data path is noticed at
// the next access, and the old map is replaced whole, not merged.
PreferencesState& Loaded() {
    PreferencesState& state = State();
    std::filesystem::path path = FilePath();
    if (!state.loaded || state.loadedFrom != path) {
        state.values = ReadFile(path);
        state.loadedFrom = std::move(path);
        state.loaded = true;
    }
    return state;
}

// The JSON library checks encoding only when it serialises, so a trial dump of the key finds bad
// bytes by the exception it throws. Refusing them in SetInt keeps the dump in Save, which has no
// handler, from throwing over a key.
bool IsValidUtf8(std::string_view text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

// write() may accept only part of the data, so the loop moves on by what was taken: 100 bytes with
// 60 accepted leaves 40 for the next round. On false, errno still holds the cause for the caller
// to report.
bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal arrived before any byte was written; the same range is simply tried again.
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const auto& values = Loaded().values;
    const auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

void Preferences::SetInt(std::string_view key, int value) {
    if (!IsValidUtf8(key)) {
        Log::Error("[Preferences]: refused a key that is not valid UTF-8");
        return;
    }
    auto& values = Loaded().values;
    // The map's transparent comparison lets the lookup use the string_view directly, so a
    // std::string is built only for a new key.
    if (const auto it = values.find(key); it != values.end()) {
        it->second = value;
    } else {
        values.emplace(std::string(key), value);
    }
}

bool Preferences::HasKey(std::string_view key) {
    const auto& values = Loaded().values;
    return values.find(key) != values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    auto& values = Loaded().values;
    if (const auto it = values.find(key); it != values.end()) values.erase(it);
}

void Preferences::DeleteAll() { Loaded().values.clear(); }

// Writes a temporary file, syncs it, closes it, then renames it over the target. Each failure
// before the rename returns early, so the previous file stays intact until a complete replacement
// exists.
bool Preferences::Save() {
    // Loading first matters: saving before any read must not wipe the file.
    const PreferencesState& state = Loaded();
    const std::filesystem::path& folder = Application::DataPath();
    const std::filesystem::path target = folder / kFileName;
    const std::filesystem::path temp = folder / kTempFileName;

    std::error_code ec;
    // An empty path means the current directory, which needs no creating and which
    // create_directories would be given as an invalid name.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("[Preferences]: could not create folder " + folder.string() + ": " + ec.message());
        return false;
    }

    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : state.values) document[key] = value;
    const std::string text = document.dump(2) + "\n";

    // Never through what already sits at the temporary's name (a link would
    // send the write into its target): unlinked, then created exclusively.
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("[Preferences]: could not write " + temp.string() + ": " + std::strerror(errno));
        return false;
    }
    // fsync before the rename: otherwise a power cut can leave the new name
    // pointing at an empty file.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // close() can overwrite errno, so the write or fsync error is saved first. The message below
    // uses the live errno only when the writing succeeded and close() was what failed.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        Log::Error("[Preferences]: could not write " + temp.string() + ": " +
                   std::strerror(written ? errno : writeErrno));
        std::filesystem::remove(temp, ec);
        return false;
    }
    // Both names are in one folder, hence on one file system, where a rename replaces the target
    // in a single step.
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        Log::Error("[Preferences]: could not replace " + target.string() + ": " + ec.message());
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    return true;
}

// Touches memory only; unsaved changes are lost and the file stays as it is.
void Preferences::Reset() {
    PreferencesState& state = State();
    state.loaded = false;
    state.loadedFrom.clear();
    state.values.clear();
}

namespace {

const ResetHook kResetHook{"Preferences", &Preferences::Reset, {&Application::Reset}};

}  // namespace

}  // namespace engine
