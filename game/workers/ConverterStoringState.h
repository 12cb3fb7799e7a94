#pragma once

#include "game/workers/StoringState.h"

namespace Veltrane {

// Storing into a converter's ingredients: walk into its ingredient zone and
// stand there until it is full or the worker holds nothing it still takes.
class ConverterStoringState : public StoringState {
public:
    using StoringState::StoringState;

protected:
    IResourceStorageTarget* StorageOf(BaseTask* task) const override;
};

}  // namespace Veltrane
