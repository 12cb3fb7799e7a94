/*
 * Ties a Storing task to one storage: the base task gets its taking point as the target, and
 * Validate decides whether a given worker can use it now.
 */
#include "game/workers/StoreResourcesTask.h"

#include "game/workers/HelperBehavior.h"

namespace Veltrane {

StoreResourcesTask::StoreResourcesTask(IResourceStorageTarget* storage)
    : BaseTask(HelperTaskType::Storing, storage != nullptr ? storage->TakingPointTransform() : nullptr, kPriority,
               false, 0.0f),
      storage(storage) {}

// A storage that is gone fails first; after that it must be active, have room and store something
// the worker carries.
bool StoreResourcesTask::Validate(const HelperBehavior& worker) const {
    const IResourceStorageTarget* target = storage.get();
    return target != nullptr && target->IsHelperTaskActive() && target->IsStorageObjectActive() &&
        !target->IsStorageFull() && worker.Inventory().HasResource(target->StoredResources());
}

bool StoreResourcesTask::GetStateMachineState(HelperStateMachineState& state) const {
    state = HelperStateMachineState::Storing;
    return true;
}

}  // namespace Veltrane
