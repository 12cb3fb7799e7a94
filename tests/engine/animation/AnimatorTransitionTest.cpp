/*
 * Drives an animator's state machine through parameters and exit times and checks on which step it
 * changes state. The fixture builds one controller with four states, and each test sets
 * parameters, steps the engine and asks IsInState where the base layer stands. Parameters only
 * take effect when a step runs, so a Step comes between setting one and checking its result. A
 * change of state ends the step's work for that layer: the new state begins at time 0 and first
 * advances on the following step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/fixtures/EngineTest.h"

using namespace engine;
using Mode = AnimatorController::ConditionMode;
using Type = AnimatorController::ParameterType;

namespace {

// Counts attack hits, which shows both that the event fired and that leaving the state did not
// fire it again.
struct Striker : Component {
    int hits = 0;

protected:
    void OnWake() override {
        RegisterOperation("OnHit", [this] { ++hits; });
    }
};

// Idle, an attack that a trigger starts and that returns to idle when its
// clip ends, a run state held by a bool, and a death any state can reach.
class AnimatorTransitionTest : public testing_support::EngineTest {
protected:
    // States are added before their transitions, because a transition from a state the layer does
    // not have is refused. Idle comes first and is the state the layer starts in.
    void SetUp() override {
        EngineTest::SetUp();
        attack.AddEvent({0.25f, "OnHit", "", 0.0f, 0});
        controller.AddParameter("Attack", Type::Trigger)
            .AddParameter("Die", Type::Trigger)
            .AddParameter("Run", Type::Bool)
            .AddParameter("Speed", Type::Float);
        controller.AddLayer("Base");
        controller.AddState(0, "Idle", &idle).AddState(0, "Attack", &attack).AddState(0, "Run", &run);
        controller.AddState(0, "Death", &death);
        controller.AddTransition(0, "Idle", {"Attack", {{"Attack", Mode::If}}});
        // No conditions, only an exit time of 1, which is one full pass of the 0.5 s clip.
        controller.AddTransition(0, "Attack", {"Idle", {}, true, 1.0f});
        // Both conditions must hold in the same step. The float one needs a value above 0.1, so
        // the default of 0 blocks it.
        controller.AddTransition(0, "Idle", {"Run", {{"Run", Mode::If}, {"Speed", Mode::Greater, 0.1f}}});
        controller.AddTransition(0, "Run", {"Idle", {{"Run", Mode::IfNot}}});
        controller.AddTransition(0, AnimatorController::kAnyState, {"Death", {{"Die", Mode::If}}});
        GameObject* model = GameObject::Create("Model");
        striker = model->AddComponent<Striker>();
        animator = model->AddComponent<Animator>();
        animator->setRuntimeAnimatorController(&controller);
    }

    AnimationClip idle{"Idle", 1.0f, true};
    AnimationClip attack{"Attack", 0.5f, false};
    AnimationClip run{"Run", 0.8f, true};
    AnimationClip death{"Death", 1.0f, false};
    AnimatorController controller{"Skeleton"};
    Striker* striker = nullptr;
    Animator* animator = nullptr;
};

// The first 0.3 s passes the hit at 0.25 s, and the second passes the end at 0.5 s. The trigger
// was used up on entry, so Idle does not start the attack again.
TEST_F(AnimatorTransitionTest, ATriggerStartsTheAttackWhichFiresItsEventAndReturnsAtItsEnd) {
    Step();
    EXPECT_TRUE(animator->IsInState(0, "Idle"));
    animator->SetTrigger("Attack");
    Step();
    EXPECT_TRUE(animator->IsInState(0, "Attack"));
    EXPECT_FALSE(animator->IsTriggerSet("Attack")) << "the transition uses up its trigger";
    StepSeconds(0.3f);
    EXPECT_EQ(striker->hits, 1);
    StepSeconds(0.3f);
    EXPECT_TRUE(animator->IsInState(0, "Idle"));
    EXPECT_EQ(striker->hits, 1);
}

TEST_F(AnimatorTransitionTest, EveryConditionMustHold) {
    animator->SetBool("Run", true);
    // Several steps, to show that the bool alone never gets through, however long it is set.
    Step(3);
    EXPECT_TRUE(animator->IsInState(0, "Idle")) << "speed is still 0";
    animator->SetFloat("Speed", 0.5f);
    Step();
    EXPECT_TRUE(animator->IsInState(0, "Run"));
    EXPECT_TRUE(animator->GetBool("Run")) << "bools are not used up";
    animator->SetBool("Run", false);
    Step();
    EXPECT_TRUE(animator->IsInState(0, "Idle"));
}

// Death has no transition of its own to leave by. A second trigger would match the any-state
// transition again, but the state it leads to is already playing, so its time must keep growing.
TEST_F(AnimatorTransitionTest, AnyStateTransitionLeavesFromAnywhereButNotIntoItself) {
    animator->SetBool("Run", true);
    animator->SetFloat("Speed", 1.0f);
    Step();
    ASSERT_TRUE(animator->IsInState(0, "Run"));
    animator->SetTrigger("Die");
    Step();
    EXPECT_TRUE(animator->IsInState(0, "Death"));
    StepSeconds(0.5f);
    const float played = animator->currentStateTime(0);
    animator->SetTrigger("Die");
    Step();
    EXPECT_TRUE(animator->IsInState(0, "Death"));
    EXPECT_GT(animator->currentStateTime(0), played) << "not restarted";
}

TEST_F(AnimatorTransitionTest, AnExitTimeIsTakenOnTheStepThatReachesIt) {
    struct Case {
        float exitTime;  // in loops of a 0.5 s clip
        int steps;  // of 0.125 s
    };
    const Case cases[] = {{0.5f, 2}, {1.0f, 4}, {2.5f, 10}};
    for (const Case& c : cases) {
        AnimationClip swing("Swing", 0.5f, true);
        AnimatorController machine("Machine");
        machine.AddLayer("Base");
        machine.AddState(0, "Swing", &swing).AddState(0, "Rest", &idle);
        machine.AddTransition(0, "Swing", {"Rest", {}, true, c.exitTime});
        // Setting a controller starts its first state afresh, so each case counts its steps from
        // zero.
        animator->setRuntimeAnimatorController(&machine);
        // Stops one step short, so the case fails if the transition comes early as well as if it
        // comes late.
        Step(c.steps - 1, 0.125f);
        EXPECT_TRUE(animator->IsInState(0, "Swing")) << "exit time " << c.exitTime;
        Step(1, 0.125f);
        EXPECT_TRUE(animator->IsInState(0, "Rest")) << "exit time " << c.exitTime;
        EXPECT_FLOAT_EQ(animator->currentStateTime(0), 0.0f) << "the next state starts on the next step";
    }

    // The attack's hit lands on the step that reaches it, and the return to
    // idle on the step that ends the clip.
    animator->setRuntimeAnimatorController(&controller);
    // The first step only enters the attack, at time 0. Two more reach the hit at 0.25 s, the next
    // stands at 0.375 s, and the last reaches 0.5 s and returns to Idle.
    animator->SetTrigger("Attack");
    Step(1, 0.125f);
    ASSERT_TRUE(animator->IsInState(0, "Attack"));
    Step(2, 0.125f);
    EXPECT_EQ(striker->hits, 1);
    Step(1, 0.125f);
    EXPECT_TRUE(animator->IsInState(0, "Attack"));
    Step(1, 0.125f);
    EXPECT_TRUE(animator->IsInState(0, "Idle"));
}

// Such a transition would have nothing to wait for. Both faulty calls log an error and return, so
// a bad setup can be read from the log.
TEST_F(AnimatorTransitionTest, ATransitionWithNeitherConditionNorExitTimeIsRefused) {
    controller.AddTransition(0, "Idle", {"Run", {}, false});
    EXPECT_TRUE(log->Contains(LogLevel::Error, "needs a condition or an exit time"));
    controller.AddTransition(0, "Nowhere", {"Run", {{"Run", Mode::If}}});
    EXPECT_TRUE(log->Contains(LogLevel::Error, "has no state Nowhere"));
}

}  // namespace
