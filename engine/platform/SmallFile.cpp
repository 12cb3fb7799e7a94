#include "engine/platform/SmallFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Reads until the end of the file or `limit` bytes, whichever comes first
// (a file may grow or lie about its size).
bool ReadAtMost(int fd, std::size_t limit, std::string& text) {
    char buffer[64 * 1024];
    while (text.size() < limit) {
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

SmallFile::Contents SmallFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    Contents contents;
    // Non-blocking, so that a FIFO is refused rather than waited on; fstat on
    // the open file, so what is checked is what is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) contents.outcome = Outcome::Missing;
        contents.error = std::strerror(errno);
        return contents;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        contents.error = std::strerror(errno);
    } else if (S_ISDIR(info.st_mode)) {
        contents.error = "it is a folder";
    } else if (!S_ISREG(info.st_mode)) {
        contents.error = "it is not a regular file";
    } else if (!ReadAtMost(fd, maxBytes + 1, contents.text)) {
        contents.error = std::strerror(errno);
    } else if (contents.text.size() > maxBytes) {
        contents.error = "it is larger than " + SizeText(maxBytes);
    } else {
        contents.outcome = Outcome::Read;
    }
    ::close(fd);
    if (contents.outcome != Outcome::Read) contents.text.clear();
    return contents;
}

std::string SmallFile::SizeText(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024;
    constexpr std::size_t kMiB = kKiB * kKiB;
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace engine
