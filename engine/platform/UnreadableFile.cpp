#include "engine/platform/UnreadableFile.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

#include "engine/platform/Clock.h"

namespace engine {
namespace {

std::string UtcStamp(Clock::TimePoint when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

std::optional<std::filesystem::path> UnreadableFile::SetAside(const std::filesystem::path& path, Aside how,
                                                              std::size_t keep, std::string& error) {
    const std::string prefix = path.filename().string() + ".unreadable-";
    const std::filesystem::path stem = path.parent_path() / (prefix + UtcStamp(Clock::UtcNow()));
    std::filesystem::path aside = stem;
    std::error_code ignored;
    // Two damaged files within one second keep apart.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ignored)); ++n)
        aside = stem.string() + "-" + std::to_string(n);
    std::error_code setError;
    if (how == Aside::Move)
        std::filesystem::rename(path, aside, setError);
    else
        std::filesystem::copy_file(path, aside, setError);
    if (setError) {
        error = setError.message();
        return std::nullopt;
    }
    // Oldest first: by the stamp, then by the number of a copy made in the
    // same second (none counts as the first).
    std::vector<std::pair<std::pair<std::string, long>, std::filesystem::path>> kept;
    // Listing errors end the listing instead of throwing: the file is set
    // aside already, and pruning is only tidying.
    for (std::filesystem::directory_iterator it(path.parent_path(), ignored), end; it != end; it.increment(ignored)) {
        const std::filesystem::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !entry.is_regular_file(ignored)) continue;
        const std::string rest = name.substr(prefix.size());
        const size_t dash = rest.find('-');
        const long number = dash == std::string::npos ? 1 : std::strtol(rest.c_str() + dash + 1, nullptr, 10);
        kept.push_back({{rest.substr(0, dash), number}, entry.path()});
    }
    std::sort(kept.begin(), kept.end());
    for (size_t i = 0; i + keep < kept.size(); ++i) std::filesystem::remove(kept[i].second, ignored);
    return aside;
}

}  // namespace engine
