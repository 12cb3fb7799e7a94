/*
 * Sets isFinished before notifying, so subscribers already see the task as finished.
 */
#include "game/Core/Modules/Initialiser/LoadingTask.h"

namespace Veltrane {

void LoadingTask::CompleteTask() {
    isFinished = true;
    if (OnTaskCompleted.HasSubscribers()) OnTaskCompleted.Invoke();
}

}  // namespace Veltrane
