#include "engine/platform/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/SmallFile.h"
#include "engine/platform/UnreadableFile.h"
#include "engine/text/QuotedText.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.json";
constexpr const char* kTempFileName = "prefs.json.tmp";
// The game keeps a dozen small integers here (well under a kilobyte); a
// megabyte is room for thousands of keys, yet read and parsed at start-up in
// no time and held in memory whole. Anything larger is not a file this
// program wrote.
constexpr std::size_t kMaxFileBytes = 1024 * 1024;
// Unreadable files set aside and kept, the newest ones.
constexpr std::size_t kUnreadableCopiesKept = 3;
// Names of skipped entries shown in the log; the count says how many more.
constexpr std::size_t kSkippedKeysShown = 5;

struct PreferencesState {
    bool loaded = false;
    std::filesystem::path loadedFrom;
    // Ordered, so that the file is stable between saves and diffs well.
    std::map<std::string, int, std::less<>> values;
    // The file held entries that were not read; the next save would drop
    // them, so the file is copied aside first (once per read).
    bool copyBeforeSave = false;
};

PreferencesState& State() {
    static PreferencesState state;
    return state;
}

std::filesystem::path FilePath() { return Application::DataPath() / kFileName; }

std::string Shown(const std::filesystem::path& path) { return QuotedText::Escaped(path.string()); }

// The value as an int, or nothing for any other JSON type or an integer
// outside int (as foreign as a string).
std::optional<int> IntValue(const nlohmann::json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    // Unsigned values above INT64_MAX are stored unsigned.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
        return std::nullopt;
    }
    const auto i = value.get<std::int64_t>();
    if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) return static_cast<int>(i);
    return std::nullopt;
}

// Why the file's text cannot be used at all, or nothing when it can.
std::optional<std::string> Unusable(const SmallFile::Contents& contents, nlohmann::json& document) {
    if (contents.outcome != SmallFile::Outcome::Read) return contents.error;
    document = nlohmann::json::parse(contents.text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return "it is not valid JSON";
    if (!document.is_object()) return "it does not hold a JSON object";
    return std::nullopt;
}

void ReadFile(const std::filesystem::path& path, PreferencesState& state) {
    state.values.clear();
    state.copyBeforeSave = false;
    // No file (or no folder) is a first run.
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return;

    const SmallFile::Contents contents = SmallFile::Read(path, kMaxFileBytes);
    if (contents.outcome == SmallFile::Outcome::Missing) return;
    nlohmann::json document;
    if (const std::optional<std::string> reason = Unusable(contents, document)) {
        // The next save would replace it: it is moved aside first, for a
        // person or a later version to recover.
        std::string moveError;
        const auto aside =
            UnreadableFile::SetAside(path, UnreadableFile::Aside::Move, kUnreadableCopiesKept, moveError);
        const std::string kept = aside ? "; it is kept as " + Shown(*aside)
                                       : "; it could not be moved aside (" + moveError + ") and will be replaced";
        Log::Error("[Preferences]: cannot read " + Shown(path) + " (" + *reason + ")" + kept + "; starting empty");
        return;
    }
    std::size_t skipped = 0;
    std::string skippedKeys;
    for (const auto& [key, value] : document.items()) {
        if (const std::optional<int> number = IntValue(value)) {
            state.values[key] = *number;
            continue;
        }
        if (++skipped <= kSkippedKeysShown) skippedKeys += (skipped == 1 ? "" : ", ") + QuotedText::Of(key);
    }
    if (skipped == 0) return;
    if (skipped > kSkippedKeysShown) skippedKeys += ", ...";
    state.copyBeforeSave = true;
    Log::Error("[Preferences]: skipped " + std::to_string(skipped) + " entr" + (skipped == 1 ? "y" : "ies") +
               " without an integer value in " + Shown(path) + " (" + skippedKeys +
               "); the file is copied aside before the next save replaces it");
}

PreferencesState& Loaded() {
    PreferencesState& state = State();
    std::filesystem::path path = FilePath();
    if (!state.loaded || state.loadedFrom != path) {
        ReadFile(path, state);
        state.loadedFrom = std::move(path);
        state.loaded = true;
    }
    return state;
}

// What the save is about to replace still holds entries that were not read.
void KeepSkippedEntries(PreferencesState& state, const std::filesystem::path& target) {
    if (!state.copyBeforeSave) return;
    state.copyBeforeSave = false;
    std::string error;
    const auto aside = UnreadableFile::SetAside(target, UnreadableFile::Aside::Copy, kUnreadableCopiesKept, error);
    if (aside) {
        Log::Warning("[Preferences]: " + Shown(target) + " is kept as " + Shown(*aside) +
                     " before the save drops the entries it could not read");
    } else {
        Log::Error("[Preferences]: " + Shown(target) + " could not be copied aside (" + error +
                   "); the entries it could not read are dropped");
    }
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

bool Preferences::Save() {
    // Loading first matters: saving before any read must not wipe the file.
    PreferencesState& state = Loaded();
    const std::filesystem::path& folder = Application::DataPath();
    const std::filesystem::path target = folder / kFileName;
    const std::filesystem::path temp = folder / kTempFileName;

    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("[Preferences]: could not create folder " + Shown(folder) + ": " + ec.message());
        return false;
    }

    KeepSkippedEntries(state, target);
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : state.values) document[key] = value;
    const std::string text = document.dump(2) + "\n";

    // Never through what already sits at the temporary's name (a link would
    // send the write into its target): unlinked, then created exclusively.
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("[Preferences]: could not write " + Shown(temp) + ": " + std::strerror(errno));
        return false;
    }
    // fsync before the rename: otherwise a power cut can leave the new name
    // pointing at an empty file.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        Log::Error("[Preferences]: could not write " + Shown(temp) + ": " +
                   std::strerror(written ? errno : writeErrno));
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        Log::Error("[Preferences]: could not replace " + Shown(target) + ": " + ec.message());
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    return true;
}

void Preferences::Reset() {
    PreferencesState& state = State();
    state.loaded = false;
    state.loadedFrom.clear();
    state.values.clear();
    state.copyBeforeSave = false;
}

namespace {

const ResetHook kResetHook{"Preferences", &Preferences::Reset, {&Application::Reset}};

}  // namespace

}  // namespace engine
