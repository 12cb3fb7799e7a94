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
    void Stop(uint64_t id);
    void StopAllFor(const Component& host);
    bool IsRunning(uint64_t id) const;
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
    RoutineState* Find(uint64_t id) const;

    Engine& engine_;
    std::vector<std::unique_ptr<RoutineState>> states_;
    uint64_t nextId_ = 0;
    int resumeDepth_ = 0;
};

}  // namespace engine
