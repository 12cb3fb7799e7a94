#pragma once

#include "game/statemachine/StateBehavior.h"
#include "game/workers/HelperBehavior.h"
#include "game/workers/NavMeshAgentBehaviour.h"

namespace Veltrane {

// The base of a worker's states: the worker and its navigation wrapper.
class HelperStateBehavior : public StateBehavior<HelperBehavior> {
public:
    HelperStateBehavior(HelperBehavior* worker, Veltrane::NavMeshAgentBehaviour* navMeshAgent)
        : StateBehavior(worker), navMeshAgent(navMeshAgent) {}

    // Finishing hands control to the machine, which may start the next state
    // before this returns.
    void Finish() { InvokeOnFinished(); }

protected:
    Veltrane::NavMeshAgentBehaviour* navMeshAgent;
};

}  // namespace Veltrane
