/*
 * Builds a worker's states and decides which one runs next. The waiting state's transition
 * continues the active task or looks for a new one, and the other states return to waiting when
 * they finish. The states are owned in one list while the transition table refers to them by raw
 * pointer, so the two are rebuilt together.
 */
#include "game/workers/HelperStateMachine.h"

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/energy/EnergyController.h"
#include "game/workers/BaseTask.h"
#include "game/workers/BuildingState.h"
#include "game/workers/ConverterStoringState.h"
#include "game/workers/GatheringState.h"
#include "game/workers/HelperBehavior.h"
#include "game/workers/StoringState.h"
#include "game/workers/WaitingForTaskState.h"

namespace Veltrane {

namespace {

const char* StateName(HelperStateMachineState state) {
    switch (state) {
    case HelperStateMachineState::Gathering:
        return "gathering";
    case HelperStateMachineState::Storing:
        return "storing";
    case HelperStateMachineState::Building:
        return "building";
    case HelperStateMachineState::ConverterStoring:
        return "converter storing";
    case HelperStateMachineState::Fishing:
        return "fishing";
    // Waiting and Idle share this name.
    default:
        return "waiting";
    }
}

}  // namespace

void HelperStateMachine::Initialise(HelperBehavior* worker, NavMeshAgentBehaviour* navMeshAgent) {
    helperBehavior = worker;
    navMeshAgentBehaviour = navMeshAgent;
    ownedStates.clear();
    states.clear();
    using S = HelperStateMachineState;
    auto add = [&](S state, std::unique_ptr<IStateBehavior> behaviour, StateTransitionType type) {
        StateCase& stateCase = states[state];
        // The raw pointer is taken before ownership moves into the list, and it stays valid
        // because the move does not relocate the state itself.
        stateCase.state = behaviour.get();
        if (type == StateTransitionType::Independent)
            stateCase.transitions.emplace_back([this](S& next) { return WaitForTaskStateTransition(next); }, type);
        else
            stateCase.transitions.emplace_back(&HelperStateMachine::TaskFinish, type);
        ownedStates.push_back(std::move(behaviour));
    };
    add(S::WaitingForTask, std::make_unique<WaitingForTaskState>(worker, navMeshAgent),
        StateTransitionType::Independent);
    add(S::Gathering, std::make_unique<GatheringState>(worker, navMeshAgent), StateTransitionType::OnFinish);
    add(S::Storing, std::make_unique<StoringState>(worker, navMeshAgent), StateTransitionType::OnFinish);
    add(S::Building, std::make_unique<BuildingState>(worker, navMeshAgent), StateTransitionType::OnFinish);
    add(S::ConverterStoring, std::make_unique<ConverterStoringState>(worker, navMeshAgent),
        StateTransitionType::OnFinish);
    // Fishing works a place as gathering works a source.
    add(S::Fishing, std::make_unique<GatheringState>(worker, navMeshAgent), StateTransitionType::OnFinish);
}

void HelperStateMachine::StartMachine(HelperStateMachineState state) {
    startState = state;
    StartMachine();
}

IStateBehavior* HelperStateMachine::State(HelperStateMachineState state) const {
    auto found = states.find(state);
    // Null for a state that was never registered, such as Idle.
    return found != states.end() ? found->second.state : nullptr;
}

bool HelperStateMachine::TaskFinish(HelperStateMachineState& next) {
    next = HelperStateMachineState::WaitingForTask;
    return true;
}

bool HelperStateMachine::WaitForTaskStateTransition(HelperStateMachineState& next) {
    next = HelperStateMachineState::WaitingForTask;
    HelperBehavior* worker = helperBehavior.get();
    if (worker == nullptr) return false;
    // A task already held is tried first, so it can resume without waiting for the search delay or
    // passing the energy check. It must be active, valid for this worker and able to name a state.
    if (BaseTask* task = worker->ActiveTask();
        task != nullptr && task->IsActive() && task->Validate(*worker) && task->GetStateMachineState(next))
        return true;
    // Restores the default in case the checks above changed the output before failing.
    next = HelperStateMachineState::WaitingForTask;
    if (engine::Time::time() <= taskWaitingDelay) return false;
    // The next search time is set before the energy check and the search, so failed attempts are
    // spaced out too. A search at time 10 blocks further ones up to and including 13.
    taskWaitingDelay = engine::Time::time() + TASK_UPDATE_DELAY;
    // Running out of energy stops the worker from taking new tasks, not from continuing the one it
    // holds.
    if (EnergyController::IsEnergySystemEnabled() && EnergyController::EnergyPoints() <= 0.0f) return false;
    BaseTask* found = worker->FindAvailableTask();
    if (found == nullptr) return false;
    worker->SetActiveTask(found);
    bool known = found->GetStateMachineState(next);
    engine::Log::Info("[Helper]: " + worker->ID() + " takes a " + StateName(next) + " task");
    // False when the task names no state. It remains the active task, so the next call tries it
    // first.
    return known;
}

}  // namespace Veltrane
