// The machine's step and switch rules: guard order, finish guards, restarts,
// a finish raised while a state starts or updates, and stopping.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/statemachine/AbstractStateMachine.h"
#include "game/statemachine/StateBehavior.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using Veltrane::AbstractStateMachine;
using Veltrane::StateBehavior;
using Veltrane::StateTransition;
using Veltrane::StateTransitionType;

// A, B and C double as indexes into the machine's list of states. Missing gets no entry in Fill,
// and its value is the number expected in the error log.
enum class Phase { A = 0, B = 1, C = 2, Missing = 9 };

// The state's base class is a template over its owner, and the owner holds the states, so the name
// has to be known before either class is complete.
class Machine;

// A state that writes what happens to it into a shared journal and can be
// told to finish inside its start or its update.
class JournalState : public StateBehavior<Machine> {
public:
    // The journal is held by reference, so states of one machine write into one list and the order
    // across them can be compared. That list must outlive the state.
    JournalState(Machine* owner, std::string name, std::vector<std::string>& journal)
        : StateBehavior(owner), name(std::move(name)), journal(journal) {}

    // The entry is written before the finish is raised, because raising it can switch states
    // before the call returns. The other way round, the journal would show the end ahead of the
    // start.
    void OnStart() override {
        journal.push_back(name + ".start");
        if (finishOnStart) InvokeOnFinished();
    }
    void OnUpdate() override {
        journal.push_back(name + ".update");
        if (finishOnUpdate) InvokeOnFinished();
    }
    void OnEnd() override { journal.push_back(name + ".end"); }
    // Raises a finish from outside the machine's step, also on a state that is no longer current.
    void Finish() { InvokeOnFinished(); }

    bool finishOnStart = false;
    bool finishOnUpdate = false;

private:
    std::string name;
    std::vector<std::string>& journal;
};

class Machine : public AbstractStateMachine<Phase> {
public:
    // Has to run before StartMachine, which needs the start state and its entry. States are
    // appended in the order of their enum values, which State relies on. The map gets plain
    // pointers that stay valid as the list grows, because growing moves the unique_ptrs and not
    // the states they own.
    void Fill() {
        for (Phase phase : {Phase::A, Phase::B, Phase::C}) {
            auto& state = owned.emplace_back(std::make_unique<JournalState>(this, Name(phase), journal));
            states[phase].state = state.get();
        }
        startState = Phase::A;
    }
    // Valid for A, B and C; Missing would index past the three owned states.
    JournalState& State(Phase phase) { return *owned[static_cast<int>(phase)]; }
    // A guard that counts its calls and answers as told.
    void AddGuard(Phase from, StateTransitionType type, Phase to, bool& answer, int& calls) {
        // The answer and the counter are captured by reference, so both must live as long as the
        // machine may ask the guard. The target is copied. Guards are appended, so the order of
        // AddGuard calls is the order in which they are asked.
        states[from].transitions.emplace_back(
            [&answer, &calls, to](Phase& next) {
                ++calls;
                // Written even when the answer is false, so the machine may act on the target only
                // after a true answer.
                next = to;
                return answer;
            },
            type);
    }
    static std::string Name(Phase phase) { return std::string(1, static_cast<char>('A' + static_cast<int>(phase))); }

    // Declared ahead of the states, so it is destroyed after them and their references hold to the
    // end.
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<JournalState>> owned;
};

class AbstractStateMachineTest : public testing_support::EngineTest {
protected:
    // Leaves the machine filled but not started, so a test can add guards and set finish flags
    // before the first state starts.
    void SetUp() override {
        EngineTest::SetUp();
        machine = engine::GameObject::Create("machine")->AddComponent<Machine>();
        machine->Fill();
    }
    std::vector<std::string>& Journal() { return machine->journal; }

    Machine* machine = nullptr;
};

// The step updates A first and asks its guards afterwards. The finish guard was added first and
// would say yes, but it is passed over by its type; then the refusing guard is asked, then the one
// leading to B. B starts within this step and gets no update until the next.
TEST_F(AbstractStateMachineTest, TheFirstTrueIndependentGuardWinsAndTheOnesAfterItAreNotAsked) {
    bool no = false, yes = true, alsoYes = true, onFinish = true;
    int skipped = 0, first = 0, second = 0, finishCalls = 0;
    machine->AddGuard(Phase::A, StateTransitionType::OnFinish, Phase::C, onFinish, finishCalls);
    machine->AddGuard(Phase::A, StateTransitionType::Independent, Phase::C, no, skipped);
    machine->AddGuard(Phase::A, StateTransitionType::Independent, Phase::B, yes, first);
    machine->AddGuard(Phase::A, StateTransitionType::Independent, Phase::C, alsoYes, second);
    machine->StartMachine();
    Step();

    EXPECT_EQ(machine->CurrentState, Phase::B);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "a later guard is not even called";
    EXPECT_EQ(finishCalls, 0) << "finish guards wait for a finish";
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.start", "A.update", "A.end", "B.start"}));
    EXPECT_EQ(machine->GetCurentState(), 1);
}

// A target equal to the current state counts as a real switch: the state is ended and started
// again rather than left running. It happens once per step, so a single step shows one restart.
TEST_F(AbstractStateMachineTest, AGuardLeadingBackToItsOwnStateRestartsIt) {
    bool yes = true;
    int calls = 0;
    machine->AddGuard(Phase::A, StateTransitionType::Independent, Phase::A, yes, calls);
    machine->StartMachine();
    Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.start", "A.update", "A.end", "A.start"}));
}

TEST_F(AbstractStateMachineTest, AFinishAsksOnlyTheFinishGuardsAndWithoutATrueOneTheStateStays) {
    bool no = false, yes = true;
    int independentCalls = 0, refusing = 0, accepting = 0;
    machine->AddGuard(Phase::A, StateTransitionType::Independent, Phase::C, no, independentCalls);
    machine->AddGuard(Phase::A, StateTransitionType::OnFinish, Phase::C, no, refusing);
    machine->StartMachine();
    machine->State(Phase::A).Finish();
    EXPECT_EQ(independentCalls, 0);
    EXPECT_EQ(refusing, 1);
    EXPECT_EQ(machine->CurrentState, Phase::A) << "no finish guard said yes";
    Step();
    EXPECT_EQ(Journal().back(), "A.update") << "the finished state keeps updating";

    // Added while the machine runs, behind the refusing guard. On the next finish that one is
    // asked again and names C with a false answer, then this one names B and wins.
    machine->AddGuard(Phase::A, StateTransitionType::OnFinish, Phase::B, yes, accepting);
    machine->State(Phase::A).Finish();
    EXPECT_EQ(machine->CurrentState, Phase::B);
    EXPECT_EQ(accepting, 1);
}

// The switches nest: A's start raises the finish, which ends A and starts B, whose own start does
// the same for C, before StartMachine returns. This requires the machine to be listening for a
// finish before it calls a state's start.
TEST_F(AbstractStateMachineTest, AStateFinishingInsideItsStartIsLeftBeforeTheStartReturns) {
    bool yes = true;
    int calls = 0, bCalls = 0;
    machine->State(Phase::A).finishOnStart = true;
    machine->State(Phase::B).finishOnStart = true;
    machine->AddGuard(Phase::A, StateTransitionType::OnFinish, Phase::B, yes, calls);
    machine->AddGuard(Phase::B, StateTransitionType::OnFinish, Phase::C, yes, bCalls);
    machine->StartMachine();

    EXPECT_EQ(machine->CurrentState, Phase::C);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.start", "A.end", "B.start", "B.end", "C.start"}));
    // The states left gave their finish subscription back: a late finish of
    // one of them switches nothing.
    machine->State(Phase::A).Finish();
    EXPECT_EQ(machine->CurrentState, Phase::C);
    EXPECT_EQ(calls, 1);
}

// The independent guard to C would also say yes. After the update the machine must notice that A
// is no longer current; otherwise it would go on with A's guards and leave B in the same step.
TEST_F(AbstractStateMachineTest, AStateFinishingInsideItsUpdateSwitchesAndTheOldGuardsAreNotAsked) {
    bool yes = true;
    int finishCalls = 0, independentCalls = 0;
    machine->State(Phase::A).finishOnUpdate = true;
    machine->AddGuard(Phase::A, StateTransitionType::OnFinish, Phase::B, yes, finishCalls);
    machine->AddGuard(Phase::A, StateTransitionType::Independent, Phase::C, yes, independentCalls);
    machine->StartMachine();
    Step();
    EXPECT_EQ(machine->CurrentState, Phase::B);
    EXPECT_EQ(independentCalls, 0) << "they belong to a state that is no longer current";
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.start", "A.update", "A.end", "B.start"}));
}

// The target is looked up before the current state is ended, so a failed switch leaves A running
// without an end or a second start. The guard stays true, yet the later steps go on updating A.
TEST_F(AbstractStateMachineTest, AGuardNamingAStateWithoutACaseLogsAnErrorAndKeepsTheCurrentState) {
    bool yes = true;
    int calls = 0;
    machine->AddGuard(Phase::A, StateTransitionType::Independent, Phase::Missing, yes, calls);
    machine->StartMachine();
    Step(3);
    EXPECT_EQ(machine->CurrentState, Phase::A);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no case for state 9"));
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "A.end"), 0);
    EXPECT_EQ(Journal().back(), "A.update");
}

TEST_F(AbstractStateMachineTest, AfterStopNothingRunsAndTheStateEndedOnce) {
    bool yes = true;
    int calls = 0;
    machine->AddGuard(Phase::A, StateTransitionType::Independent, Phase::B, yes, calls);
    machine->StartMachine();
    // Drops the start entry, so the journal afterwards holds just what stopping and the later
    // steps add.
    Journal().clear();
    machine->StopMachine();
    // The second call finds the machine already stopped and must not end the state again.
    machine->StopMachine();
    Step(3);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.end"}));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(machine->IsPlaying);

    machine->StartMachine();
    EXPECT_EQ(Journal().back(), "A.start") << "a restart begins from the start state";
}

}  // namespace
