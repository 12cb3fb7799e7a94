#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/workers/HelperStateMachineState.h"
#include "game/workers/HelperTaskType.h"

namespace Veltrane {

class HelperBehavior;
class TaskHandler;

// One job on offer to the workers, made and owned by whatever offers it (a
// source, a construction point, a storage). The offerer switches it on and
// off as the job becomes possible; a worker takes it while it works on it.
// Destroying the task takes it off its handler's list.
class BaseTask : public std::enable_shared_from_this<BaseTask> {
public:
    BaseTask(HelperTaskType type, engine::Transform* targetTransform, int priority, bool skipIfTaken,
             float offsetRadius);
    virtual ~BaseTask();
    BaseTask(const BaseTask&) = delete;
    BaseTask& operator=(const BaseTask&) = delete;

    HelperTaskType Type() const { return type; }
    int Priority() const { return priority; }
    bool IsActive() const { return isActive; }
    engine::Transform* TargetTransform() const { return targetTransform.get(); }
    float OffsetRadius() const { return offsetRadius; }
    TaskHandler* Handler() const { return taskHandler; }

    // Driven by the offerer.
    void Register(TaskHandler* handler);
    void Activate();
    void Disable();
    void Destroy();
    // The handler lets go of its tasks at unload.
    void ForgetHandler() { taskHandler = nullptr; }

    // Driven by the worker.
    void Take();
    void Reset();
    bool IsTypeAvailable(HelperTaskType mask) const { return IsTypeInMask(type, mask); }

    virtual bool IsInRange(const HelperBehavior& worker) const;
    virtual bool IsPathExists(HelperBehavior& worker) const;
    // Exclusive tasks (gathering, fishing) serve one worker at a time.
    virtual bool IsTaken() const { return skipIfTaken && isTaken; }
    virtual void Unload() {}
    // Told after each change of the task's life, for kinds that keep state
    // of their own.
    virtual void OnTaskActivated() {}
    virtual void OnTaskDisabled() {}
    virtual void OnTaskTaken() {}
    virtual void OnTaskReseted() {}
    virtual bool Validate(const HelperBehavior& worker) const;
    virtual bool GetStateMachineState(HelperStateMachineState& state) const;
    virtual int GetPriority(const HelperBehavior& worker) const;

    // "GatherWood (P:10) IsActive:True; IsTaken:False;" (the handler's
    // debug listing).
    std::string ToString() const;

protected:
    HelperTaskType type;
    int priority;
    bool isActive = false;
    bool isTaken = false;
    bool skipIfTaken;
    engine::Ref<engine::Transform> targetTransform;
    float offsetRadius;
    TaskHandler* taskHandler = nullptr;
};

}  // namespace Veltrane
