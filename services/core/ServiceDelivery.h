#pragma once

#include <functional>

namespace services {

// How every stand-in hands a callback to the game: through the engine's
// main-thread queue, so it runs at the start of a later frame and never inside
// the call that caused it. A caller may rely on the order of posting.
class ServiceDelivery {
public:
    // Runs at the next drain of the queue (the start of the next frame).
    static void Post(std::function<void()> callback);
    // Runs at the first drain at least `seconds` of real time from now. Without
    // a running engine the delay counts as already passed.
    static void PostAfterRealSeconds(double seconds, std::function<void()> callback);
    // Delivers what is pending now, for tests that do not run frames. Returns
    // how many callbacks ran.
    static int DeliverPending();
};

}  // namespace services
