#pragma once

#include "engine/core/Ref.h"
#include "game/workers/BaseTask.h"
#include "game/workers/IResourceStorageTarget.h"

namespace Veltrane {

// Carrying what the worker holds into a storage building; any number of
// workers at once. The building owns the task and destroys it when it goes.
class StoreResourcesTask : public BaseTask {
public:
    static constexpr int kPriority = 5;

    explicit StoreResourcesTask(IResourceStorageTarget* storage);

    IResourceStorageTarget* StorageBuildingBehavior() const { return storage.get(); }

    bool Validate(const HelperBehavior& worker) const override;
    bool GetStateMachineState(HelperStateMachineState& state) const override;

private:
    engine::Ref<IResourceStorageTarget> storage;
};

}  // namespace Veltrane
