#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Veltrane {

class BaseTask;
class BaseWorldBehavior;
class HelperBehavior;

// The workers' task list of one world or sub-world, made when the world
// initialises. Offerers register their tasks; a worker asks it for the best
// task it may, can and is near enough to do.
class TaskHandler {
public:
    void Initialise(BaseWorldBehavior& world);
    // Every task lets go of the handler and the list is emptied.
    void Unload();

    bool IsInitialised() const { return isInitialised; }
    const std::vector<BaseTask*>& Tasks() const { return tasks; }

    void RegisterTask(BaseTask* task);
    void RemoveTask(BaseTask* task);

    // The candidates are shuffled, then sorted by priority (highest first,
    // equal ones keeping their shuffled order); the costly checks run from
    // the best down until one passes. Null when none does.
    BaseTask* GetAvailableTask(HelperBehavior& worker) const;

    void DebugPrint() const;

private:
    engine::Ref<BaseWorldBehavior> world;
    std::vector<BaseTask*> tasks;
    bool isInitialised = false;
};

}  // namespace Veltrane
