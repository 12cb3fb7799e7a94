/*
 * Append turns a JSON value into one line and, under the mutex, writes it through a descriptor
 * opened on first need. fd_ and failed_ together tell whether the file is unopened, open or given
 * up. A failed open and a failed write both end in the last state after one warning, and nothing
 * here leaves it.
 */
#include "services/core/JsonLinesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/text/QuotedText.h"

namespace services {

namespace {

// write may take fewer bytes than asked: if it takes 60 of 100, the loop goes on with the last 40.
// On false, errno holds the cause and part of the text may already be written.
bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

JsonLinesFile::JsonLinesFile(std::string fileName) : fileName_(std::move(fileName)) {}

JsonLinesFile::~JsonLinesFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path JsonLinesFile::Path() const {
    std::lock_guard lock(mutex_);
    return fd_ >= 0 ? path_ : engine::Application::DataPath() / fileName_;
}

// The caller holds mutex_; locking it again here would deadlock.
bool JsonLinesFile::OpenLocked() {
    if (fd_ >= 0) return true;
    if (failed_) return false;
    path_ = engine::Application::DataPath() / fileName_;
    // Whatever sits at the name (a link would send the lines into its target)
    // is taken away first, and the file is created exclusively.
    ::unlink(path_.c_str());
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_APPEND, 0644);
    if (fd_ < 0) {
        // Saved first, since building and logging the message may change errno.
        const int error = errno;
        failed_ = true;
        engine::Log::Warning("Report file: could not create " + engine::QuotedText::Escaped(path_.string()) + ": " +
                             std::strerror(error) + "; the session's reports are not written to it");
        return false;
    }
    return true;
}

void JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    std::lock_guard lock(mutex_);
    if (!OpenLocked()) return;
    // Indent -1 keeps the object on one line, and `replace` substitutes invalid UTF-8 where dump
    // would otherwise throw.
    if (WriteAll(fd_, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n")) return;
    const int error = errno;
    engine::Log::Warning("Report file: could not write to " + engine::QuotedText::Escaped(path_.string()) + ": " +
                         std::strerror(error) + "; the session's later reports are not written to it");
    ::close(fd_);
    // Keeps the destructor from closing the same descriptor number twice.
    fd_ = -1;
    failed_ = true;
}

}  // namespace services
