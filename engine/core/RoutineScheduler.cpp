/*
 * Runs started routines through the passes of the frame loop. A routine executes until it awaits
 * something; Suspend then records the wait on its state, and a later pass resumes the leaf frame
 * once that wait is due. Ending a routine frees its frames, but its state stays in the list until
 * Compact, so a pass can keep walking by index. A stop asked of a routine that is executing is
 * only noted, and takes effect when control returns to Resume.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineRegistry.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"

namespace engine {

void WaitRequest::await_suspend(Routine::Handle handle) {
    RoutineState* state = handle.promise().state;
    if (state == nullptr || state->scheduler == nullptr) return;
    // The innermost frame is the one to resume, not the root, which may be waiting on this nested
    // step.
    state->leaf = handle;
    state->scheduler->Suspend(*state, *this);
}

WaitRequest Wait::For(std::shared_ptr<AsyncOperation> operation) {
    // The condition shares ownership of the operation and so keeps it alive during the wait. A
    // null operation counts as finished.
    return UntilCondition([op = std::move(operation)] { return op == nullptr || op->isDone(); });
}

RoutineScheduler::RoutineScheduler(Engine& engine) : engine_(engine) {}
RoutineScheduler::~RoutineScheduler() {
    StopAll();
    // One still running here (the engine torn down from inside it) must not
    // stay resolvable once its state is freed.
    for (const auto& state : states_) RoutineRegistry::Unregister(state->handle);
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine.valid()) return {};
    auto state = std::make_unique<RoutineState>();
    state->handle = RoutineRegistry::Register(state.get());
    state->scheduler = this;
    state->host = Ref<Component>(&host);
    state->root = std::move(routine);
    state->root.handle().promise().state = state.get();
    state->leaf = state->root.handle();
    // The state lives on the heap, so this reference and the pointer in the registry stay valid
    // when the list grows, even if the routine starts others during its first run.
    RoutineState& ref = *state;
    states_.push_back(std::move(state));
    const RoutineHandle handle = ref.handle;
    // The first stretch runs inside Start. A routine that never waits has ended by the time this
    // returns, and the handle returned is already stale.
    Resume(ref);
    return handle;
}

void RoutineScheduler::Suspend(RoutineState& state, const WaitRequest& request) {
    const Engine::Clocks& clocks = engine_.clocks();
    state.wait = request.kind;
    state.suspendedFrame = clocks.frameCount;
    state.predicate = request.predicate;
    state.awaitedRoutine = request.routine;
    switch (request.kind) {
    case WaitKind::Seconds:
        // The deadline is kept on the clock that IsDue compares it with: time 12.0 and amount 1.5
        // give 13.5.
        state.until = clocks.time + request.amount;
        break;
    case WaitKind::RealSeconds:
        state.until = clocks.realtimeSinceStartup + request.amount;
        break;
    default:
        state.until = 0;
        break;
    }
}

void RoutineScheduler::Resume(RoutineState& state) {
    // Resuming a coroutine that is not suspended is undefined behaviour, so a routine already on
    // the call stack is left alone.
    if (state.done || state.running) return;
    state.wait = WaitKind::None;
    state.running = true;
    ++resumeDepth_;
    state.leaf.resume();
    --resumeDepth_;
    state.running = false;
    // A stop noted during the run wins even if the routine has since suspended on a new wait.
    if (state.stopRequested) state.done = true;
    if (state.done) Finish(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
    state.done = true;
    // Unregistered before the frames go, so destructors of the routine's locals already see its
    // handle as ended. Calling Finish again is harmless, as the old slot and generation then match
    // nothing. Destroying the root frame also destroys the nested steps, since each awaiting frame
    // owns its child.
    RoutineRegistry::Unregister(state.handle);
    state.wait = WaitKind::None;
    state.predicate = nullptr;
    // A frame may only be destroyed while nothing of it runs.
    if (!state.running) state.root.Reset();
}

bool RoutineScheduler::IsDue(RoutineState& state) {
    const Engine::Clocks& clocks = engine_.clocks();
    // A wait begun in frame 7 is looked at from frame 8 on, even one of zero seconds. Without this
    // a loop of short waits could be resumed again by a second pass in the same frame.
    if (clocks.frameCount <= state.suspendedFrame) return false;
    switch (state.wait) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::Seconds:
        return clocks.time >= state.until;
    case WaitKind::RealSeconds:
        return clocks.realtimeSinceStartup >= state.until;
    case WaitKind::Until:
        return ConditionHolds(state);
    case WaitKind::Routine:
        // A handle that names no routine also reads as not running, so waiting on one ends at the
        // next due check.
        return !state.awaitedRoutine.IsRunning();
    default:
        return false;
    }
}

// A condition that fails stops its routine, as a failure inside the routine
// would.
bool RoutineScheduler::ConditionHolds(RoutineState& state) {
    if (!state.predicate) return true;
    // Held here while it runs: it may stop its own routine, which lets go of
    // the routine's condition.
    std::function<bool()> condition = std::move(state.predicate);
    bool holds = false;
    bool failed = true;
    try {
        holds = condition();
        failed = false;
    } catch (const std::exception& e) {
        Log::Error(std::string("[Routine]: a routine's wait condition failed: ") + e.what());
    } catch (...) {
        Log::Error("[Routine]: a routine's wait condition failed with an unknown error");
    }
    if (failed) {
        state.failed = true;
        Finish(state);
        return false;
    }
    // The condition goes back only if the routine still waits on it: a condition that stopped its
    // own routine must not be restored to a finished state.
    if (!state.done && state.wait == WaitKind::Until && !state.predicate) state.predicate = std::move(condition);
    return holds;
}

void RoutineScheduler::ResumeWhere(bool (RoutineScheduler::*due)(RoutineState&)) {
    // Routines started while this pass runs have just run to their first wait;
    // they are looked at from the next pass on.
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *states_[i];
        if (state.done || state.running) continue;
        // A routine ends with its host: once the host reference is empty, the frames are destroyed
        // instead of resumed.
        if (!state.host) {
            Finish(state);
            continue;
        }
        if ((this->*due)(state)) Resume(state);
    }
}

void RoutineScheduler::ResumeDue() { ResumeWhere(&RoutineScheduler::IsDue); }
// This pass and the end-of-frame one test the wait kind alone, without the frame check of IsDue,
// so such a wait may end in the frame it began.
void RoutineScheduler::ResumeFixedStep() { ResumeWhere(&RoutineScheduler::IsFixedStepDue); }
void RoutineScheduler::ResumeEndOfFrame() { ResumeWhere(&RoutineScheduler::IsEndOfFrameDue); }

void RoutineScheduler::Compact() {
    // Erasing during a resume would shift the indices ResumeWhere is walking and could free states
    // still in use. The depth is a count because a routine can start another while it runs.
    if (resumeDepth_ > 0) return;
    std::erase_if(states_, [](const std::unique_ptr<RoutineState>& s) { return s->done && !s->running; });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    RoutineState* state = RoutineRegistry::Resolve(handle);
    // Handles are process-wide, so one may name a routine of another scheduler; that one is left
    // alone.
    if (state == nullptr || state->done || state->scheduler != this) return;
    if (state->running) {
        state->stopRequested = true;
        return;
    }
    Finish(*state);
}

void RoutineScheduler::StopAllFor(const Component& host) {
    ObjectHandle handle = host.handle();
    for (const auto& state : states_) {
        if (state->done || state->host.handle() != handle) continue;
        if (state->running)
            state->stopRequested = true;
        else
            Finish(*state);
    }
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->done && !s->stopRequested; }));
}

void RoutineScheduler::StopAll() {
    for (const auto& state : states_) {
        if (state->running)
            state->stopRequested = true;
        else
            Finish(*state);
    }
    Compact();
}

}  // namespace engine
