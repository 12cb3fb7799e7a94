#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/RoutineState.h"

namespace engine {

class Component;
class Engine;
struct WaitRequest;

// Owns every running routine and resumes each when its wait is over.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine);
    ~RoutineScheduler();

    RoutineHandle Start(Component& host, Routine routine);
    // Constant time; a handle of a routine that has already ended is ignored.
    void Stop(RoutineHandle handle);
    void StopAllFor(const Component& host);
    size_t RunningCount() const;

    // Frame loop entry points.
    void ResumeDue();  // next frame, seconds, real seconds, until, routine
    void ResumeFixedStep();
    void ResumeEndOfFrame();
    void Compact();
    void StopAll();

    void Suspend(RoutineState& state, const WaitRequest& request);

private:
    void ResumeWhere(bool (RoutineScheduler::*due)(RoutineState&));
    bool IsDue(RoutineState& state);
    bool IsFixedStepDue(RoutineState& state) { return state.wait == WaitKind::FixedStep; }
    bool IsEndOfFrameDue(RoutineState& state) { return state.wait == WaitKind::EndOfFrame; }
    bool ConditionHolds(RoutineState& state);
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);

    Engine& engine_;
    std::vector<std::unique_ptr<RoutineState>> states_;
    int resumeDepth_ = 0;
};

}  // namespace engine
