#include "game/core/save/Serializer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"

namespace Veltrane {

std::filesystem::path Serializer::PathAtPDP(std::string_view fileName) {
    return engine::Application::DataPath() / std::filesystem::path(std::string(fileName));
}

bool Serializer::FileExistsAtPDP(std::string_view fileName) { return FileExists(PathAtPDP(fileName)); }

void Serializer::DeleteFileAtPDP(std::string_view fileName) { DeleteFile(PathAtPDP(fileName)); }

bool Serializer::FileExists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

void Serializer::DeleteFile(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

bool Serializer::ReadAllBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read " + path.string();
        return false;
    }
    return true;
}

std::filesystem::path Serializer::TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

bool Serializer::WriteAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                                 std::string& error) {
    const std::filesystem::path temporary = TemporaryPathFor(path);
    const auto fail = [&](const char* step) {
        error = std::string(step) + " " + temporary.string() + ": " + std::strerror(errno);
        return false;
    };
    // A temporary left by a crash, or planted as a link, is unlinked first
    // (a folder is not: it makes the write fail) and the new one created
    // exclusively without following links, so the write never lands in some
    // other file.
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create");
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fail("cannot write");
            ::close(fd);
            DeleteFile(temporary);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        fail("cannot flush");
        ::close(fd);
        DeleteFile(temporary);
        return false;
    }
    if (::close(fd) != 0) {
        fail("cannot close");
        DeleteFile(temporary);
        return false;
    }
    std::error_code renameError;
    std::filesystem::rename(temporary, path, renameError);
    if (renameError) {
        error = "cannot replace " + path.string() + ": " + renameError.message();
        DeleteFile(temporary);
        return false;
    }
    return true;
}

namespace {

std::string UtcStamp(engine::Clock::TimePoint when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

std::optional<std::filesystem::path> Serializer::SetAside(const std::filesystem::path& path, Aside how, size_t keep,
                                                          std::string& error) {
    const std::string prefix = path.filename().string() + ".unreadable-";
    const std::filesystem::path stem = path.parent_path() / (prefix + UtcStamp(engine::Clock::UtcNow()));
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
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !entry.is_regular_file(ignored)) continue;
        const std::string rest = name.substr(prefix.size());
        const size_t dash = rest.find('-');
        const long number = dash == std::string::npos ? 1 : std::strtol(rest.c_str() + dash + 1, nullptr, 10);
        kept.push_back({{rest.substr(0, dash), number}, entry.path()});
    }
    std::sort(kept.begin(), kept.end());
    for (size_t i = 0; i + keep < kept.size(); ++i) DeleteFile(kept[i].second);
    return aside;
}

}  // namespace Veltrane
