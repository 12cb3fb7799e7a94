#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/statemachine/AbstractStateMachine.h"
#include "game/statemachine/IStateBehavior.h"
#include "game/workers/HelperStateMachineState.h"

namespace Veltrane {

class HelperBehavior;
class NavMeshAgentBehaviour;

// A worker's machine: it waits (resting, polling its world's tasks every
// few seconds) and, once it has a task, runs the state of that task until
// it finishes, then waits again.
class HelperStateMachine : public AbstractStateMachine<HelperStateMachineState> {
public:
    static constexpr float TASK_UPDATE_DELAY = 3.0f;

    void Initialise(HelperBehavior* worker, NavMeshAgentBehaviour* navMeshAgent);
    using AbstractStateMachine::StartMachine;
    void StartMachine(HelperStateMachineState state);

    IStateBehavior* State(HelperStateMachineState state) const;

private:
    bool WaitForTaskStateTransition(HelperStateMachineState& next);
    static bool TaskFinish(HelperStateMachineState& next);

    engine::Ref<HelperBehavior> helperBehavior;
    NavMeshAgentBehaviour* navMeshAgentBehaviour = nullptr;
    std::vector<std::unique_ptr<IStateBehavior>> ownedStates;
    float taskWaitingDelay = 0.0f;
};

}  // namespace Veltrane
