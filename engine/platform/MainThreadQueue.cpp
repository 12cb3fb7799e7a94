#include "engine/platform/MainThreadQueue.h"

#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct QueueState {
    std::mutex mutex;
    std::deque<std::function<void()>> pending;
};

QueueState& State() {
    static QueueState state;
    return state;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> callback) {
    if (!callback) {
        Log::Warning("[MainThreadQueue]: ignored an empty callback");
        return;
    }
    QueueState& state = State();
    std::lock_guard lock(state.mutex);
    state.pending.push_back(std::move(callback));
}

std::size_t MainThreadQueue::Drain() {
    QueueState& state = State();
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(state.mutex);
        batch.swap(state.pending);
    }
    // The lock is not held while running: callbacks may post, and posters on
    // other threads must not wait for a slow callback.
    for (std::function<void()>& callback : batch) {
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Error(std::string("[MainThreadQueue]: callback threw: ") + e.what());
        } catch (...) {
            Log::Error("[MainThreadQueue]: callback threw a non-standard exception");
        }
    }
    return batch.size();
}

std::size_t MainThreadQueue::Pending() {
    QueueState& state = State();
    std::lock_guard lock(state.mutex);
    return state.pending.size();
}

void MainThreadQueue::Reset() {
    QueueState& state = State();
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(state.mutex);
        dropped.swap(state.pending);
    }
    // Destroyed outside the lock: a captured object's destructor may post.
}

namespace {

const ResetHook kResetHook{"MainThreadQueue", &MainThreadQueue::Reset};

}  // namespace

}  // namespace engine
