#pragma once

#include "game/workers/HelperStateBehavior.h"

namespace Veltrane {

// Back to the rest spot, sit down and show a bubble until a task comes.
class WaitingForTaskState : public HelperStateBehavior {
public:
    using HelperStateBehavior::HelperStateBehavior;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    bool IsSitting() const { return isSitting; }

private:
    void RestPositionReached();

    bool isSitting = false;
};

}  // namespace Veltrane
