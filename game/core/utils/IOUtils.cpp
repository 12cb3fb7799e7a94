/*
 * Builds a directory path level by level from the left and stops at the first level that cannot be
 * created.
 */
#include "game/core/utils/IOUtils.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/platform/Log.h"

namespace Veltrane {

void IOUtils::CreatePath(std::string_view path, char separator) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::is_directory(fs::path(std::string(path)), error)) return;

    std::string candidate = !path.empty() && path.front() == separator ? "/" : "";
    std::size_t begin = 0;
    while (begin <= path.size()) {
        std::size_t end = path.find(separator, begin);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(begin, end - begin);
        // Advanced before the empty check, so that skipping a part still moves on; after the last
        // part it is size + 1, which ends the loop.
        begin = end + 1;
        if (part.empty()) continue;
        if (!candidate.empty() && candidate.back() != '/') candidate += '/';
        candidate += part;
        if (fs::is_directory(candidate, error)) continue;
        // False without an error means the directory has appeared since the check above, which is
        // no failure.
        if (!fs::create_directory(candidate, error) && error) {
            engine::Log::Error("[IOUtils]: could not create directory " + candidate + ": " + error.message());
            return;
        }
    }
}

}  // namespace Veltrane
