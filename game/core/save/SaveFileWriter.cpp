/*
 * Moves save writes off the calling thread: Enqueue puts a finished buffer in a queue, and a
 * thread started by the first call hands each one to Serializer::WriteAtomically. One mutex guards
 * the queue and both flags, and is free during disk work.
 */
#include "game/core/save/SaveFileWriter.h"

#include "game/core/save/Serializer.h"

namespace Veltrane {

SaveFileWriter& SaveFileWriter::Instance() {
    static SaveFileWriter writer;
    return writer;
}

SaveFileWriter::~SaveFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The worker drains the queue before it stops: shutdown never cuts a save.
    if (worker_.joinable()) worker_.join();
}

void SaveFileWriter::Enqueue(std::filesystem::path path, std::vector<std::uint8_t> bytes, FailureHandler onFailure) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(Job{std::move(path), std::move(bytes), std::move(onFailure)});
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void SaveFileWriter::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void SaveFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping with nothing left
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set before the lock is released: the queue may be empty by now, and WaitIdle would
        // otherwise return in mid-write.
        busy_ = true;
        lock.unlock();
        std::string error;
        // The handler runs without the lock, so it may enqueue again, but calling WaitIdle from it
        // would block forever.
        if (!Serializer::WriteAtomically(job.path, job.bytes, error) && job.onFailure) job.onFailure(error);
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace Veltrane
