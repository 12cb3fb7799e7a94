/*
 * Builds paths under the application's data folder and does the plain disk work: checks, deletes,
 * whole-file reads and replacing writes. No state is kept between calls. Reads and writes return
 * false with a message, while checks and deletes swallow their errors.
 */
#include "game/core/save/Serializer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

#include "engine/platform/Application.h"

namespace Veltrane {

std::filesystem::path Serializer::PathAtPDP(std::string_view fileName) {
    // An absolute fileName would replace the data folder here, since that is how the path operator
    // joins.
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
    // Replaces what the vector held; an empty file gives an empty vector and still counts as
    // success.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read " + path.string();
        return false;
    }
    return true;
}

std::filesystem::path Serializer::TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    // Appends to the whole name, so "save" becomes "save.tmp" in the same folder, which keeps the
    // later rename within one directory.
    temporary += ".tmp";
    return temporary;
}

bool Serializer::WriteAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                                 std::string& error) {
    const std::filesystem::path temporary = TemporaryPathFor(path);
    // Reads errno, so it has to run before close or DeleteFile, which may overwrite it.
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
        // A call may take fewer bytes than asked: if 6 of 10 are taken, the next starts at offset
        // 6 and asks for 4.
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
    // Must come before the rename, or a power loss could leave the final name pointing at data
    // that never reached the disk.
    if (::fsync(fd) != 0) {
        fail("cannot flush");
        ::close(fd);
        DeleteFile(temporary);
        return false;
    }
    // Not closed again on failure, because the descriptor number may already belong to another
    // thread's file.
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

}  // namespace Veltrane
