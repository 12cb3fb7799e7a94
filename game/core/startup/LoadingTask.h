#pragma once

#include "engine/core/Event.h"

namespace Veltrane {

// One step of the loading sequence. The sequence activates a task until it
// reports itself active, and moves on once it is finished.
class LoadingTask {
public:
    virtual ~LoadingTask() = default;

    bool IsActive() const { return isActive; }
    bool IsFinished() const { return isFinished; }

    virtual void Activate() = 0;
    void CompleteTask();

    engine::Event<> OnTaskCompleted;

protected:
    bool isActive = false;
    bool isFinished = false;
};

}  // namespace Veltrane
