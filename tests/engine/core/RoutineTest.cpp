/*
 * Covers coroutine routines and named delayed calls as a running engine drives them. A test starts
 * a routine on the Host component made in SetUp, advances frames or seconds with Step and
 * StepSeconds, then reads the host's notes and counter to see how far the coroutine got. The
 * engine's count of running routines and its log show whether a routine ended, was stopped or
 * failed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "tests/fixtures/EngineTest.h"

using engine::GameObject;
using engine::Routine;
using engine::Wait;

namespace {

struct Host : engine::Component {
    std::vector<std::string> notes;
    int counter = 0;
};

class RoutineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = GameObject::Create("host");
        host = object->AddComponent<Host>();
    }
    GameObject* object = nullptr;
    Host* host = nullptr;
};

// The coroutine frame holds its own copy of seconds but only a reference to the host, so the host
// has to exist whenever the routine resumes.
Routine WaitSeconds(Host& h, float seconds) {
    h.notes.push_back("begin");
    co_await Wait::Seconds(seconds);
    h.notes.push_back("end");
}

// Counts before it waits, so starting it already adds one. It has no end of its own and runs until
// something stops it, which makes it a probe for whether a routine is still being resumed.
Routine CountFrames(Host& h) {
    for (;;) {
        ++h.counter;
        co_await Wait::NextFrame();
    }
}

TEST_F(RoutineTest, RunsSynchronouslyUpToItsFirstWait) {
    host->StartRoutine(WaitSeconds(*host, 1.0f));
    EXPECT_EQ(host->notes, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroWhileRealWaitGoesOn) {
    auto realWait = [](Host& h) -> Routine {
        co_await Wait::RealSeconds(0.5f);
        h.notes.push_back("real");
    };
    host->StartRoutine(WaitSeconds(*host, 0.5f));
    host->StartRoutine(realWait(*host));
    engine::Time::setTimeScale(0.0f);
    // Two real seconds pass, enough for the real wait of 0.5, while the scaled clock gains
    // nothing.
    StepSeconds(2.0f);
    EXPECT_EQ(host->notes, (std::vector<std::string>{"begin", "real"}));
    engine::Time::setTimeScale(1.0f);
    // The scaled wait still has its full 0.5 seconds to go, and 0.6 covers it.
    StepSeconds(0.6f);
    EXPECT_EQ(host->notes, (std::vector<std::string>{"begin", "real", "end"}));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrameFromTheFollowingFrame) {
    host->StartRoutine(CountFrames(*host));
    EXPECT_EQ(host->counter, 1);
    Step(3);
    // One from the start plus one for each of the three frames.
    EXPECT_EQ(host->counter, 4);
}

TEST_F(RoutineTest, DeactivatingTheHostStopsItButDisablingDoesNot) {
    host->StartRoutine(CountFrames(*host));
    host->setEnabled(false);
    Step(2);
    // One at the start and two frames with the component disabled: disabling leaves the routine
    // running.
    EXPECT_EQ(host->counter, 3);
    object->SetActive(false);
    Step(2);
    object->SetActive(true);
    Step(2);
    // Activating the object again does not bring the routine back, so the count stays at 3.
    EXPECT_EQ(host->counter, 3);
    EXPECT_EQ(engine->routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DestroyingTheHostStopsIt) {
    host->StartRoutine(CountFrames(*host));
    engine::Object::Destroy(object);
    Step(3);
    EXPECT_EQ(engine->routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartingCannotHappenOnAnInactiveObject) {
    object->SetActive(false);
    // A refusal shows as a handle that reads false and a logged error, not as an exception.
    EXPECT_FALSE(host->StartRoutine(CountFrames(*host)));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "cannot start a routine"));
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndTheOuterGoesOnWhenItEnds) {
    auto inner = [](Host& h) -> Routine {
        h.notes.push_back("inner begin");
        co_await Wait::NextFrame();
        h.notes.push_back("inner end");
    };
    auto outer = [inner](Host& h) -> Routine {
        h.notes.push_back("outer begin");
        co_await inner(h);
        h.notes.push_back("outer end");
    };
    host->StartRoutine(outer(*host));
    EXPECT_EQ(host->notes, (std::vector<std::string>{"outer begin", "inner begin"}));
    // A single frame finishes both: the inner routine resumes and ends, and the outer one goes on
    // in that same frame without waiting for another.
    Step();
    EXPECT_EQ(host->notes, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
}

TEST_F(RoutineTest, RoutineStartedInsideARoutineRunsOnItsOwnAndCanBeAwaited) {
    auto child = [](Host& h) -> Routine {
        co_await Wait::Seconds(0.1f);
        h.notes.push_back("child");
    };
    auto parent = [child](Host& h) -> Routine {
        // Unlike a direct co_await of child(h), this starts a separate routine on the host. The
        // child runs to its own first wait and control returns here, so the parent's note comes
        // before the child's.
        engine::RoutineHandle started = h.StartRoutine(child(h));
        h.notes.push_back("parent started child");
        // Waiting on the handle suspends the parent until the child has ended.
        co_await Wait::For(started);
        h.notes.push_back("parent after child");
    };
    host->StartRoutine(parent(*host));
    StepSeconds(0.2f);
    EXPECT_EQ(host->notes, (std::vector<std::string>{"parent started child", "child", "parent after child"}));
}

TEST_F(RoutineTest, UntilIsCheckedEveryFrameAndEndOfFrameRunsBeforeDestruction) {
    auto waiter = [](Host& h) -> Routine {
        co_await Wait::Until([&h] { return h.counter >= 3; });
        h.notes.push_back("until");
        co_await Wait::EndOfFrame();
        h.notes.push_back("end of frame");
    };
    host->StartRoutine(waiter(*host));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(host->notes.empty());
        ++host->counter;
        // The first two rounds leave the counter at 1 and 2, so the condition fails. The third
        // makes it 3, and that one step both passes the condition and reaches the end of the
        // frame.
        Step();
    }
    EXPECT_EQ(host->notes, (std::vector<std::string>{"until", "end of frame"}));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndStopped) {
    auto failing = [](Host& h) -> Routine {
        co_await Wait::NextFrame();
        h.notes.push_back("before");
        throw std::runtime_error("routine broke");
    };
    host->StartRoutine(failing(*host));
    // The first frame throws; the second would show any attempt to resume the dead routine.
    Step(2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "routine broke"));
    EXPECT_EQ(host->notes, (std::vector<std::string>{"before"}));
    EXPECT_EQ(engine->routines().RunningCount(), 0u);
}

bool FailingCondition() { throw std::runtime_error("condition broke"); }

TEST_F(RoutineTest, AFailingWaitConditionIsLoggedStopsItsRoutineAndTheFrameGoesOn) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing and
        // convert to it.
        engine::WaitRequest (*wait)();
    };
    for (Case c : {Case{"until", [] { return Wait::Until(&FailingCondition); }},
                   Case{"while", [] { return Wait::While(&FailingCondition); }}}) {
        SCOPED_TRACE(c.name);
        log->Clear();
        host->notes.clear();
        auto waiter = [](Host& h, Case waitCase) -> Routine {
            co_await waitCase.wait();
            h.notes.push_back("resumed");
        };
        host->StartRoutine(waiter(*host, c));
        host->StartRoutine(CountFrames(*host));
        // Taken after the start, which has already counted once, and needed because the counter
        // carries over between cases: the first goes from 1 to 4, the second from 5 to 8.
        const int before = host->counter;
        Step(3);
        EXPECT_FALSE(engine->InFrame());
        EXPECT_EQ(host->counter, before + 3) << "later frames still run";
        // One error over three frames: a condition that threw is not asked again.
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "condition broke"));
        EXPECT_TRUE(host->notes.empty());
        EXPECT_EQ(engine->routines().RunningCount(), 1u) << "only the frame counter is left";
        // Ends the frame counter so that the next case again finds exactly one routine left.
        host->StopAllRoutines();
    }
}

TEST_F(RoutineTest, AConditionThatStopsItsOwnRoutineEndsIt) {
    engine::RoutineHandle handle;
    auto waiter = [&handle](Host& h) -> Routine {
        // Returning true would normally resume the routine, but the stop made just before must
        // win. The handle is filled only when StartRoutine returns, so this also depends on the
        // condition being asked first in a later step.
        co_await Wait::Until([&] {
            h.StopRoutine(handle);
            return true;
        });
        h.notes.push_back("never");
    };
    handle = host->StartRoutine(waiter(*host));
    Step(2);
    EXPECT_TRUE(host->notes.empty());
    EXPECT_EQ(engine->routines().RunningCount(), 0u);
}

// A condition written inside the co_await may capture by value what is plain
// bits; one that owns what it captures is named first. Both work, and every
// copy of what they own is let go of exactly once.
TEST_F(RoutineTest, WaitConditionsMayCaptureByValue) {
    auto shared = std::make_shared<int>(0);
    auto waiter = [](Host& h, std::shared_ptr<int> owned) -> Routine {
        const engine::Ref<Host> self(&h);
        const int limit = 2;
        // The Ref reads false once the host is destroyed, so it is tested before the counter is
        // read through it.
        co_await Wait::Until([self, limit] { return self && self->counter >= limit; });
        h.notes.push_back("plain");
        auto owning = [owned, label = std::string(64, 'x')] { return *owned > 0 && label.size() == 64; };
        co_await Wait::Until(owning);
        h.notes.push_back("owning");
        co_await Wait::While(owning);
        h.notes.push_back("while");
    };
    host->StartRoutine(waiter(*host, shared));
    host->counter = 2;
    // The counter of 2 meets the limit and lets "plain" through; the owning condition then holds
    // the routine, since the shared value is still 0.
    Step(2);
    EXPECT_EQ(host->notes, (std::vector<std::string>{"plain"}));
    *shared = 1;
    // With the value at 1 the Until passes, and the While that follows holds on the same condition
    // until the value drops back to 0.
    Step(2);
    EXPECT_EQ(host->notes, (std::vector<std::string>{"plain", "owning"}));
    *shared = 0;
    Step(2);
    EXPECT_EQ(host->notes, (std::vector<std::string>{"plain", "owning", "while"}));
    EXPECT_EQ(engine->routines().RunningCount(), 0u);
    // Only the local pointer is left: the coroutine's parameter, the named lambda and the copies
    // made for the waits have all been released.
    EXPECT_EQ(shared.use_count(), 1);
}

// Turns a refused overload into the value false instead of a compile error. Passing T stands for a
// temporary and T& for a named object, because T& && collapses to T&.
template <class Condition>
constexpr bool kCanWaitOn = requires(Condition&& condition) {
    Wait::Until(std::forward<Condition>(condition));
};

TEST(WaitConditionTest, AConditionThatOwnsWhatItCapturesMustBeNamedBeforeTheAwait) {
    auto owning = [text = std::string("owned")] { return text.empty(); };
    int plain = 0;
    auto byReference = [&plain] { return plain > 0; };
    auto byValue = [plain] { return plain > 0; };
    // These checks are made while compiling, so a change in what Until accepts stops the build and
    // not just the test.
    static_assert(!kCanWaitOn<decltype(owning)>, "a temporary that owns is refused");
    static_assert(kCanWaitOn<decltype(owning)&>, "named, it is taken");
    static_assert(kCanWaitOn<decltype(byReference)>);
    static_assert(kCanWaitOn<decltype(byValue)>);
    static_assert(kCanWaitOn<std::function<bool()>&>);
    EXPECT_TRUE(kCanWaitOn<bool (*)()>);
}

TEST_F(RoutineTest, AHandleReadsRunningUntilItsRoutineEndsAndNeverNamesALaterOne) {
    engine::RoutineHandle first = host->StartRoutine(WaitSeconds(*host, 0.1f));
    EXPECT_TRUE(first);
    StepSeconds(0.2f);
    EXPECT_FALSE(first) << "finished";

    engine::RoutineHandle second = host->StartRoutine(CountFrames(*host));
    EXPECT_TRUE(second);
    EXPECT_NE(first, second);
    // The stale handle must not reach the second routine, which has to go on running.
    host->StopRoutine(first);  // stale: names nothing now
    EXPECT_TRUE(second);
    host->StopRoutine(second);
    EXPECT_FALSE(second) << "stopped";
    const int counted = host->counter;
    Step(2);
    EXPECT_EQ(host->counter, counted);

    // The lambda object is gone before the routine resumes. That is fine here because it captures
    // nothing the body could still need.
    engine::RoutineHandle failed = host->StartRoutine([]() -> Routine {
        co_await Wait::NextFrame();
        throw std::runtime_error("routine broke");
    }());
    EXPECT_TRUE(failed);
    Step();
    EXPECT_FALSE(failed) << "failed";

    engine::RoutineHandle kept = host->StartRoutine(CountFrames(*host));
    // The handle outlives the engine that gave it out, and must still be readable afterwards.
    engine.reset();
    EXPECT_FALSE(kept) << "its engine is gone";
    engine = std::make_unique<engine::Engine>();
    // The old object and host went with their engine, so the new one needs a host of its own.
    Host* next = GameObject::Create("next")->AddComponent<Host>();
    engine::RoutineHandle fresh = next->StartRoutine(CountFrames(*next));
    // Checked again because a routine now runs in the new engine, and the old handle must not be
    // taken for it.
    EXPECT_FALSE(kept);
    EXPECT_TRUE(fresh);
}

TEST_F(RoutineTest, StopRoutineFromInsideItself) {
    engine::RoutineHandle handle;
    // The captured reference lives in the lambda object, not in the coroutine frame, so
    // selfStopping has to stay in scope while its routine can still resume.
    auto selfStopping = [&handle](Host& h) -> Routine {
        co_await Wait::NextFrame();
        // Stopping does not cut the body short: it runs on to its next co_await, so "stopped" is
        // noted, and is not resumed after that.
        h.StopRoutine(handle);
        h.notes.push_back("stopped");
        co_await Wait::NextFrame();
        h.notes.push_back("never");
    };
    handle = host->StartRoutine(selfStopping(*host));
    Step(3);
    EXPECT_EQ(host->notes, (std::vector<std::string>{"stopped"}));
    EXPECT_FALSE(handle);
}

struct Invoked : engine::Component {
    int calls = 0;
    Invoked() {
        // Delayed calls find their target by this string, so registering in the constructor makes
        // the operation known before a test can ask for it.
        RegisterOperation("Tick", [this] { ++calls; });
    }
};

class InvokeTest : public testing_support::EngineTest {};

TEST_F(InvokeTest, RunsInScaledTimeAndSurvivesDeactivation) {
    GameObject* object = GameObject::Create("o");
    Invoked* target = object->AddComponent<Invoked>();
    target->Invoke("Tick", 0.5f);
    EXPECT_TRUE(target->IsInvoking("Tick"));
    object->SetActive(false);
    engine::Time::setTimeScale(0.0f);
    // At time scale zero a whole second brings the call no nearer.
    StepSeconds(1.0f);
    EXPECT_EQ(target->calls, 0);
    engine::Time::setTimeScale(1.0f);
    // The full 0.5 seconds were still to go. The object is inactive throughout, so a pending call,
    // unlike a routine, is not dropped by deactivation.
    StepSeconds(0.52f);
    EXPECT_EQ(target->calls, 1);
    EXPECT_FALSE(target->IsInvoking());
}

TEST_F(InvokeTest, RepeatsUntilCancelled) {
    Invoked* target = GameObject::Create("o")->AddComponent<Invoked>();
    // The first number is the delay before the first call, the second the gap between calls; the
    // fourth would fall at 0.7, beyond the 0.55 stepped here.
    target->InvokeRepeating("Tick", 0.1f, 0.2f);
    StepSeconds(0.55f);
    EXPECT_EQ(target->calls, 3);  // 0.1, 0.3, 0.5
    target->CancelInvoke("Tick");
    StepSeconds(1.0f);
    EXPECT_EQ(target->calls, 3);
}

TEST_F(InvokeTest, UnknownOperationIsLogged) {
    Invoked* target = GameObject::Create("o")->AddComponent<Invoked>();
    target->Invoke("Missing", 0.0f);
    Step();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Missing"));
}

TEST_F(InvokeTest, DestroyedTargetIsDropped) {
    GameObject* object = GameObject::Create("o");
    Invoked* target = object->AddComponent<Invoked>();
    target->Invoke("Tick", 0.1f);
    engine::Object::Destroy(object);
    StepSeconds(0.5f);
    // The entry itself must be gone, not merely skipped when its time comes.
    EXPECT_EQ(engine->invokes().PendingCount(), 0u);
}

}  // namespace
