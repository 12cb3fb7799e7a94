#pragma once

#include "engine/core/Ref.h"
#include "game/workers/BaseTask.h"
#include "game/workers/IResourceStorageTarget.h"

namespace Veltrane {

// Carrying ingredients into a converter: what the worker holds of the kinds
// the converter still takes. Any number of workers at once. The converter
// owns the task and destroys it when it goes.
class ConverterStoringTask : public BaseTask {
public:
    static constexpr int kPriority = 5;

    explicit ConverterStoringTask(IResourceStorageTarget* converter);

    IResourceStorageTarget* ResourceConverter() const { return converter.get(); }

    bool Validate(const HelperBehavior& worker) const override;
    bool GetStateMachineState(HelperStateMachineState& state) const override;

private:
    engine::Ref<IResourceStorageTarget> converter;
};

}  // namespace Veltrane
