/*
 * Builds the job of carrying ingredients to a converter, decides which workers fit it and names
 * the state that carries it out.
 */
#include "game/workers/ConverterStoringTask.h"

#include "game/workers/HelperBehavior.h"

namespace Veltrane {

ConverterStoringTask::ConverterStoringTask(IResourceStorageTarget* converter)
    : BaseTask(HelperTaskType::ConverterStoring, converter != nullptr ? converter->TakingPointTransform() : nullptr,
               kPriority, false, 0.0f),
      converter(converter) {}

bool ConverterStoringTask::Validate(const HelperBehavior& worker) const {
    // The null test comes first because the later checks call through the pointer; a full
    // converter turns down even a worker with the right kinds.
    const IResourceStorageTarget* target = converter.get();
    return target != nullptr && target->IsHelperTaskActive() && target->IsStorageObjectActive() &&
        !target->IsStorageFull() && worker.Inventory().HasResource(target->StoredResources());
}

bool ConverterStoringTask::GetStateMachineState(HelperStateMachineState& state) const {
    state = HelperStateMachineState::ConverterStoring;
    return true;
}

}  // namespace Veltrane
