/*
 * Keeps a list of raw task pointers and picks one for a worker who asks. Cheap filters come first,
 * then a random order, then priority, and the validity and path checks run last. The list does not
 * own its tasks, so a task has to be removed before it is destroyed.
 */
#include "game/workers/TaskHandler.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/workers/BaseTask.h"
#include "game/workers/HelperBehavior.h"
#include "game/world/BaseWorldBehavior.h"

namespace Veltrane {

void TaskHandler::Initialise(BaseWorldBehavior& owner) {
    world = &owner;
    isInitialised = true;
}

void TaskHandler::Unload() {
    // The list is emptied before the loop, so a task that calls RemoveTask while unloading cannot
    // disturb the iteration.
    std::vector<BaseTask*> unloading = std::exchange(tasks, {});
    for (BaseTask* task : unloading) {
        task->Unload();
        task->ForgetHandler();
    }
    isInitialised = false;
}

void TaskHandler::RegisterTask(BaseTask* task) {
    // A task listed twice would get two random keys, and so a better chance among equals.
    if (task != nullptr && std::find(tasks.begin(), tasks.end(), task) == tasks.end()) tasks.push_back(task);
}

void TaskHandler::RemoveTask(BaseTask* task) { std::erase(tasks, task); }

BaseTask* TaskHandler::GetAvailableTask(HelperBehavior& worker) const {
    struct Candidate {
        BaseTask* task;
        float key;
        int priority;
    };
    std::vector<Candidate> candidates;
    for (BaseTask* task : tasks) {
        if (!task->IsActive() || task->IsTaken() || !task->IsTypeAvailable(worker.AvailableTaskTypes()) ||
            !task->IsInRange(worker))
            continue;
        candidates.push_back({task, engine::Random::Value(), 0});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
    // Each priority is asked for once and stored, so the sort compares fixed values.
    for (Candidate& candidate : candidates) candidate.priority = candidate.task->GetPriority(worker);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.priority > b.priority; });
    for (const Candidate& candidate : candidates) {
        if (candidate.task->Validate(worker) && candidate.task->IsPathExists(worker)) return candidate.task;
    }
    return nullptr;
}

void TaskHandler::DebugPrint() const {
    for (const BaseTask* task : tasks) engine::Log::Info(task->ToString());
}

}  // namespace Veltrane
