/*
 * Gives the inherited storing state its target: the converter of a converter-storing task, or null
 * for another kind of task.
 */
#include "game/workers/ConverterStoringState.h"

#include "game/workers/ConverterStoringTask.h"

namespace Veltrane {

IResourceStorageTarget* ConverterStoringState::StorageOf(BaseTask* task) const {
    auto* storing = dynamic_cast<ConverterStoringTask*>(task);
    return storing != nullptr ? storing->ResourceConverter() : nullptr;
}

}  // namespace Veltrane
