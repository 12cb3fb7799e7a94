#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/RoutineState.h"

namespace engine {

class AsyncOperation;

// One wait of a routine: `co_await Wait::Seconds(2)`.
struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double amount = 0;
    std::function<bool()> predicate;
    RoutineHandle routine;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

// What a wait condition may be. GCC 12 destroys a lambda that is written
// inside a `co_await` expression twice (and the first time from a bitwise
// copy), so a condition passed as a temporary must own nothing: it captures
// by reference, or values that are plain bits (numbers, pointers, `Ref`s).
// A condition that owns what it captures (a string, a shared pointer) is
// named first and passed by name:
//     auto ready = [name, job] { return job->Done(name); };
//     co_await Wait::Until(ready);
template <class Condition>
concept WaitCondition = std::is_invocable_r_v < bool,
        std::remove_cvref_t<Condition>
& > &&(std::is_lvalue_reference_v<Condition> || std::is_trivially_copyable_v<std::remove_cvref_t<Condition>>);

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
    // Checked once a frame, from the next frame on. The wait keeps its own
    // copy of a condition passed by name.
    template <class Condition>
    requires WaitCondition<Condition&&>
    static WaitRequest Until(Condition&& condition) {
        return UntilCondition(std::function<bool()>(std::forward<Condition>(condition)));
    }
    template <class Condition>
    requires WaitCondition<Condition&&>
    static WaitRequest While(Condition&& condition) {
        return UntilCondition([holds = std::function<bool()>(std::forward<Condition>(condition))] { return !holds(); });
    }
    // Until another routine has finished (or was stopped).
    static WaitRequest For(RoutineHandle handle) {
        WaitRequest r = Make(WaitKind::Routine);
        r.routine = handle;
        return r;
    }
    // Until a background operation (a scene load, say) is done.
    static WaitRequest For(std::shared_ptr<AsyncOperation> operation);

private:
    static WaitRequest UntilCondition(std::function<bool()> condition) {
        WaitRequest r = Make(WaitKind::Until);
        r.predicate = std::move(condition);
        return r;
    }
};

}  // namespace engine
