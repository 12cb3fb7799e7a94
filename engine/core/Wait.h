#pragma once

#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/core/RoutineState.h"

namespace engine {

class AsyncOperation;

// One wait of a routine: `co_await Wait::Seconds(2)`.
struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double amount = 0;
    std::function<bool()> predicate;
    uint64_t routine = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

struct Wait {
    static WaitRequest Make(WaitKind kind, double amount = 0) {
        WaitRequest r;
        r.kind = kind;
        r.amount = amount;
        return r;
    }
    static WaitRequest NextFrame() { return Make(WaitKind::NextFrame); }
    // Scaled game time: stands still while the time scale is 0.
    static WaitRequest Seconds(float seconds) { return Make(WaitKind::Seconds, seconds); }
    // Unscaled real time since start-up.
    static WaitRequest RealSeconds(float seconds) { return Make(WaitKind::RealSeconds, seconds); }
    // Resumes after the next physics step.
    static WaitRequest FixedStep() { return Make(WaitKind::FixedStep); }
    // Resumes at the end of this frame, before deferred destruction.
    static WaitRequest EndOfFrame() { return Make(WaitKind::EndOfFrame); }
    // Checked once a frame, from the next frame on.
    static WaitRequest Until(std::function<bool()> predicate) {
        WaitRequest r = Make(WaitKind::Until);
        r.predicate = std::move(predicate);
        return r;
    }
    static WaitRequest While(std::function<bool()> predicate) {
        return Until([p = std::move(predicate)] { return !p(); });
    }
    // Until another running routine has finished (or was stopped).
    static WaitRequest For(RoutineHandle handle) {
        WaitRequest r = Make(WaitKind::Routine);
        r.routine = handle.id;
        return r;
    }
    // Until a background operation (a scene load, say) is done.
    static WaitRequest For(std::shared_ptr<AsyncOperation> operation);
};

}  // namespace engine
