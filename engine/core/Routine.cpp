/*
 * Passes control between nested routine frames without going through the scheduler: awaiting a
 * child makes it the leaf and jumps into it, and a child that ends makes its parent the leaf again
 * and jumps back.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineState.h"
#include "engine/platform/Log.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    RoutineState* state = promise.state;
    // After a failure the parent is not resumed: unhandled_exception has already set failed by
    // now, so the whole stack ends with this frame.
    if (promise.parent && state != nullptr && !state->failed) {
        state->leaf = promise.parent;
        return promise.parent;
    }
    if (state != nullptr) {
        state->done = true;
        state->wait = WaitKind::None;
    }
    // Hands control back to whoever called resume().
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("[Routine]: a routine failed: ") + e.what());
    } catch (...) {
        Log::Error("[Routine]: a routine failed with an unknown error");
    }
    if (state != nullptr) state->failed = true;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& childPromise = child.handle().promise();
    childPromise.state = parent.promise().state;
    childPromise.parent = parent;
    if (childPromise.state != nullptr) childPromise.state->leaf = child.handle();
    return child.handle();
}

}  // namespace engine
