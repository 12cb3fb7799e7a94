#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Veltrane {

// The one worker that writes save files, in the order the writes were asked
// for, so two writes never overlap. It writes bytes serialised on the main
// thread, never live records.
class SaveFileWriter {
public:
    // Runs on the worker with the reason when a write fails.
    using FailureHandler = std::function<void(const std::string& reason)>;

    static SaveFileWriter& Instance();

    void Enqueue(std::filesystem::path path, std::vector<std::uint8_t> bytes, FailureHandler onFailure);
    // Blocks until every write asked for so far has ended.
    void WaitIdle();

    ~SaveFileWriter();

private:
    struct Job {
        std::filesystem::path path;
        std::vector<std::uint8_t> bytes;
        FailureHandler onFailure;
    };
    SaveFileWriter() = default;
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace Veltrane
