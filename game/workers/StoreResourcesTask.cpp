#include "game/workers/StoreResourcesTask.h"

#include "game/workers/HelperBehavior.h"

namespace Veltrane {

StoreResourcesTask::StoreResourcesTask(IResourceStorageTarget* storage)
    : BaseTask(HelperTaskType::Storing, storage != nullptr ? storage->TakingPointTransform() : nullptr, kPriority,
               false, 0.0f),
      storage(storage) {}

bool StoreResourcesTask::Validate(const HelperBehavior& worker) const {
    return storage != nullptr && storage->IsHelperTaskActive() && storage->IsStorageObjectActive() &&
        !storage->IsStorageFull() && worker.Inventory().HasResource(storage->StoredResources());
}

bool StoreResourcesTask::GetStateMachineState(HelperStateMachineState& state) const {
    state = HelperStateMachineState::Storing;
    return true;
}

}  // namespace Veltrane
