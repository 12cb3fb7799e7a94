#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/platform/Log.h"
#include "game/statemachine/IStateBehavior.h"
#include "game/statemachine/IStateMachine.h"
#include "game/statemachine/StateTransition.h"

namespace Veltrane {

// Runs one state of `State` at a time. Each frame the current state updates
// and its independent guards are asked in order; when the state finishes,
// its finish guards are asked. The first guard that answers true switches:
// the old state ends, the new one starts (a guard may lead back to the state
// it leaves, which restarts it).
//
// States may finish inside their own start or update, so a switch can happen
// while the machine is in the middle of beginning or updating a state; every
// step therefore re-reads the current state instead of holding on to it.
template <class State>
class AbstractStateMachine : public engine::Component, public IStateMachine {
public:
    struct StateCase {
        IStateBehavior* state = nullptr;
        std::vector<StateTransition<State>> transitions;
    };

    void StartMachine() override {
        IsPlaying = true;
        CurrentState = startState;
        BeginCurrentState();
    }

    void StopMachine() override {
        IsPlaying = false;
        EndCurrentState();
    }

    int GetCurentState() const override { return static_cast<int>(CurrentState); }

    State startState{};
    std::map<State, StateCase> states;
    State CurrentState{};
    bool IsPlaying = false;

protected:
    void OnFrame() override {
        if (!IsPlaying) return;
        StateCase* current = FindCase(CurrentState);
        if (current == nullptr) return;
        uint64_t switchesBefore = switches;
        current->state->OnUpdate();
        // A state that finished during its update has already been left: the
        // guards of the case it belonged to no longer apply.
        if (switches != switchesBefore || !IsPlaying) return;
        TryTransitions(*current, StateTransitionType::Independent);
    }

private:
    StateCase* FindCase(State state) {
        auto found = states.find(state);
        if (found == states.end() || found->second.state == nullptr) return nullptr;
        return &found->second;
    }

    void BeginCurrentState() {
        StateCase* current = FindCase(CurrentState);
        if (current == nullptr) {
            engine::Log::Error("[StateMachine]: no case for state " + std::to_string(static_cast<int>(CurrentState)));
            return;
        }
        IStateBehavior* state = current->state;
        stateRunning = true;
        finishSubscription = state->SubscribeOnFinish([this, state] { OnStateFinished(state); });
        state->OnStart();
    }

    // Only a state that began is ended: stopping a machine that never
    // started (a locked worker's at unload) ends nothing.
    void EndCurrentState() {
        StateCase* current = FindCase(CurrentState);
        if (current == nullptr || !stateRunning) return;
        stateRunning = false;
        current->state->UnsubscribeFromFinish(finishSubscription);
        finishSubscription = {};
        current->state->OnEnd();
    }

    void OnStateFinished(IStateBehavior* finished) {
        StateCase* current = FindCase(CurrentState);
        // Only the current state's finish counts; a state left already has
        // given its subscription back, this guards a stale raise all the same.
        if (current == nullptr || current->state != finished) return;
        TryTransitions(*current, StateTransitionType::OnFinish);
    }

    // The guards of one kind in list order; the first that answers true wins
    // and the rest are not asked.
    void TryTransitions(StateCase& current, StateTransitionType type) {
        for (StateTransition<State>& transition : current.transitions) {
            if (transition.transitionType != type) continue;
            State next{};
            if (!transition.Evaluate(next)) continue;
            SwitchTo(next);
            return;
        }
    }

    void SwitchTo(State next) {
        // A guard naming a state the machine was never given would leave it
        // with nothing to run: keep the state it has.
        if (FindCase(next) == nullptr) {
            engine::Log::Error("[StateMachine]: no case for state " + std::to_string(static_cast<int>(next)) +
                               ", staying in " + std::to_string(static_cast<int>(CurrentState)));
            return;
        }
        ++switches;
        EndCurrentState();
        CurrentState = next;
        BeginCurrentState();
    }

    engine::Subscription finishSubscription;
    uint64_t switches = 0;
    bool stateRunning = false;
};

}  // namespace Veltrane
