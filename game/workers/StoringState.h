#pragma once

#include "engine/core/Ref.h"
#include "game/workers/HelperStateBehavior.h"

namespace Veltrane {

class BaseTask;
class IResourceStorageTarget;

// Walk into a storage's taking zone and stand there while the zone takes
// what the worker carries; done when the storage is full or the worker holds
// nothing it stores.
class StoringState : public HelperStateBehavior {
public:
    using HelperStateBehavior::HelperStateBehavior;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

protected:
    // The storage the worker's task names; none for a task of another kind.
    virtual IResourceStorageTarget* StorageOf(BaseTask* task) const;

private:
    engine::Ref<IResourceStorageTarget> targetStorage;
    bool storageReached = false;
};

}  // namespace Veltrane
