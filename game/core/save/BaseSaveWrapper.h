#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Veltrane {

class GlobalSave;

// How the store reads, writes and deletes its file.
class BaseSaveWrapper {
public:
    // Runs when a write fails, possibly on a worker thread.
    using FailureHandler = std::function<void(const std::string& reason)>;

    virtual ~BaseSaveWrapper() = default;

    // A missing file gives an empty root record and logs nothing; a file that
    // cannot be read gives an empty one and logs the reader's message.
    virtual GlobalSave Load(std::string_view fileName) = 0;
    // The root record is serialised here, on the calling thread, at once;
    // wrappers that use threads only write the bytes later.
    virtual void Save(const GlobalSave& save, std::string_view fileName, FailureHandler onFailure) = 0;
    virtual void Delete(std::string_view fileName) = 0;
    virtual bool UseThreads() const { return false; }
};

}  // namespace Veltrane
