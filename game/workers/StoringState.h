#pragma once

#include "game/workers/HelperStateBehavior.h"

namespace Veltrane {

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

private:
    IResourceStorageTarget* targetStorage = nullptr;
    bool storageReached = false;
};

}  // namespace Veltrane
