#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Work handed to the main thread from anywhere (loader threads, network
// callbacks, focus notifications). The main loop drains it once per frame.
class MainThreadQueue {
public:
    // Safe from any thread. An empty function is dropped with a warning.
    static void Post(std::function<void()> callback);

    // Runs, on the calling thread, what was posted before this call began, in
    // post order. Callbacks posted while draining wait for the next Drain, so a
    // callback that re-posts itself cannot stall the frame. A throwing callback
    // is logged and the rest still run. Returns how many callbacks ran.
    static std::size_t Drain();

    static std::size_t Pending();

    // Drops everything still waiting, unrun.
    static void Reset();
};

}  // namespace engine
