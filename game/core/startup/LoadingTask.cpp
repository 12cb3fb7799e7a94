/*
 * Marks the task finished before telling subscribers, so a handler that asks IsFinished already
 * gets true.
 */
#include "game/core/startup/LoadingTask.h"

namespace Veltrane {

void LoadingTask::CompleteTask() {
    isFinished = true;
    if (OnTaskCompleted.HasSubscribers()) OnTaskCompleted.Invoke();
}

}  // namespace Veltrane
