/*
 * Drives the tween engine frame by frame with fixed steps and checks in which frame, in what order
 * and with which values its cases run. Cases register in one of three slot lists (update, fixed,
 * late), each advanced by its own pass; completing or killing a case frees its slot, and later
 * compaction closes the gap. The lists are reached through static functions of Tween, so
 * DestroyObject is called between table rows to keep a case of one row out of the next. Callbacks
 * mostly write to locals by reference, which therefore have to outlive the cases that hold them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "game/core/tween/SystemTweenCases.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenCaseCollection.h"
#include "game/core/tween/TweenExtensions.h"
#include "game/core/tween/TweenInitModule.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using Veltrane::Tween;
using Veltrane::TweenCase;
using Veltrane::TweenExtensions;
using Veltrane::UpdateMethod;
using CasePtr = std::shared_ptr<TweenCase>;

// Exact binary steps keep the 32-bit accumulation free of rounding.
constexpr float kQuarter = 0.25f;

class TweenTest : public testing_support::EngineTest {
protected:
    // The base has to come first, because it brings up the engine in which the holder object is
    // created.
    void SetUp() override {
        EngineTest::SetUp();
        MakeEngine(300, 30, 30);
    }

    // The three numbers are the starting capacities of the update, fixed and late lists. They are
    // slots and not limits, since a full list grows.
    void MakeEngine(int update, int fixed, int late) {
        holder = engine::GameObject::Create("[Tween]");
        tween = holder->AddComponent<Tween>();
        tween->Initialise(update, fixed, late, false);
    }

    // Frame in which something happened, counted from the start of the test.
    std::function<void()> MarkFrame(int& frame) {
        // The variable is held by reference, so it must outlive the case that gets this callback.
        // It stays 0 when the callback never ran, because frames are counted from 1.
        return [this, &frame] { frame = framesRun; };
    }
    void Frames(int count, float dt = kQuarter) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so a callback that runs inside Step sees the number of its
            // own frame.
            ++framesRun;
            engine->Step(dt);
        }
    }
    // The size of a list is its capacity, and freed slots stay null until compaction, so the live
    // cases have to be counted one by one.
    static int Registered(const Tween::TweenSlots& slots) {
        int n = 0;
        for (const CasePtr& c : slots) n += c != nullptr;
        return n;
    }

    engine::GameObject* holder = nullptr;
    Tween* tween = nullptr;
    int framesRun = 0;
};

// Calls an action from its own frame moment, before or after the tween pass.
struct Caller : engine::Component {
    explicit Caller(int order) : order_(order) {}
    // The tests use -100 and 100 to get in before and after the tween component within the same
    // frame.
    int executionOrder() const override { return order_; }
    std::function<void()> onFrame;
    std::function<void()> onLateFrame;
    void OnFrame() override {
        // The member is emptied before the call, so the action runs once and may itself set a new
        // one.
        if (onFrame) std::exchange(onFrame, nullptr)();
    }
    void OnLateFrame() override {
        if (onLateFrame) std::exchange(onLateFrame, nullptr)();
    }
    int order_;
};

// A case with a target, as the families make them.
class TargetCase : public TweenCase {
public:
    explicit TargetCase(engine::GameObject* target) { parentObject = target; }
    // Becomes false once the target has been destroyed; the pass then kills the case without
    // calling Invoke or DefaultComplete.
    bool Validate() override { return static_cast<bool>(parentObject); }
    void Invoke(float) override { ++invokes; }
    void DefaultComplete() override { ++ends; }
    int invokes = 0;
    int ends = 0;
};

// ---------------------------------------------------------------- delayed calls

TEST_F(TweenTest, DelayedCallWithNoDelayCallsAtOnceAndReturnsNone) {
    int calls = 0;
    // The callback runs inside the call itself, and there is no case to return. Code that chains
    // OnComplete or Kill on the result has to allow for null when the delay may be zero or
    // negative.
    EXPECT_EQ(Tween::DelayedCall(0.0f, [&] { ++calls; }), nullptr);
    EXPECT_EQ(Tween::DelayedCall(-1.0f, [&] { ++calls; }), nullptr);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Tween::DelayedCall(0.0f, SimpleCallback{}), nullptr);  // an unset callback is fine
}

TEST_F(TweenTest, DelayedCallFiresInTheFrameItsTimeAddsUpAndObeysTheTimeScale) {
    struct Row {
        const char* name;
        float timeScale;
        bool unscaled;
        int expectedFrame;  // 0: never within the frames run
    };
    // At 0.125 s a frame, 0.5 s takes 4 frames. At half speed each frame adds 0.0625 s, which
    // makes 8.
    const Row rows[] = {
        {"scaled", 1.0f, false, 4},
        {"scaled at scale 0", 0.0f, false, 0},
        {"unscaled at scale 0", 0.0f, true, 4},
        {"scaled at half speed", 0.5f, false, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row at scale 0 leaves its call pending, and that call refers to a variable of a
        // finished loop round; it must be gone before frames run again.
        Tween::DestroyObject();
        engine::Time::setTimeScale(row.timeScale);
        framesRun = 0;
        int fired = 0;
        Tween::DelayedCall(0.5f, MarkFrame(fired), row.unscaled);
        Frames(10, 0.125f);
        EXPECT_EQ(fired, row.expectedFrame);
    }
}

TEST_F(TweenTest, TimeAccumulatesInSinglePrecision) {
    // The frame that fires is the one where the float sum reaches 1, which
    // at 1/60 s is not simply frame 60.
    const float dt = 1.0f / 60.0f;
    // Repeats the engine's own float arithmetic, a sum of dt divided by the duration, so the
    // expected frame carries the same rounding.
    float state = 0.0f;
    int expected = 0;
    while (state < 1.0f) {
        state += dt / 1.0f;
        ++expected;
    }
    int fired = 0;
    Tween::DelayedCall(1.0f, MarkFrame(fired));
    Frames(expected - 1, dt);
    EXPECT_EQ(fired, 0);
    Frames(1, dt);
    EXPECT_EQ(fired, expected);
}

TEST_F(TweenTest, DelayIsUsedUpBeforeTheStateMoves) {
    std::vector<float> values;
    int completedIn = 0;
    auto c = Tween::DoFloat(
        0.0f, 10.0f, 1.0f, [&](float v) { values.push_back(v); }, 1.0f);
    c->OnComplete(MarkFrame(completedIn));

    // Four steps of 0.25 use up the delay exactly. The pass that uses up the last of it does not
    // move the state as well, so the run ends in frame 8 and not in frame 7.
    Frames(4);
    EXPECT_TRUE(values.empty());
    EXPECT_FLOAT_EQ(c->CurrentDelay(), 1.0f);
    EXPECT_FLOAT_EQ(c->State(), 0.0f);

    Frames(4);
    // Passes five to eight: the eased values, then the last pass's value and the exact end.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f, 10.0f}));
    EXPECT_EQ(completedIn, 8);
}

TEST_F(TweenTest, ADelayedCallRestartedFromItsCallbackTakesItsFirstStepInTheSamePass) {
    std::vector<int> firedIn;
    // The function refers to itself by reference and has to stay in scope while one of its calls
    // is pending. The size check ends the chain after three.
    std::function<void()> again = [&] {
        firedIn.push_back(framesRun);
        if (firedIn.size() < 3) Tween::DelayedCall(0.5f, again);
    };
    Tween::DelayedCall(0.5f, again);
    Frames(8);
    // Each new call is advanced by the pass that started it, so 0.5 s at
    // 0.25 s a frame comes round every frame after the first.
    EXPECT_EQ(firedIn, (std::vector<int>{2, 3, 4}));
}

TEST_F(TweenTest, CaseWithoutDurationCompletesOnItsFirstStepEvenAZeroOne) {
    // A negative duration has to behave like zero: dividing by it would move the state backwards,
    // and the case would never end.
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        framesRun = 0;
        std::vector<float> values;
        int completedIn = 0;
        Tween::DoFloat(3.0f, 7.0f, duration, [&](float v) { values.push_back(v); })->OnComplete(MarkFrame(completedIn));
        Frames(1, 0.0f);  // a zero step would otherwise be 0/0
        EXPECT_EQ(completedIn, 1);
        ASSERT_FALSE(values.empty());
        // Only the last value is fixed at the exact end; how many calls come before it is left
        // open.
        EXPECT_FLOAT_EQ(values.back(), 7.0f);
        for (float v : values) EXPECT_FALSE(std::isnan(v));
    }
}

// ---------------------------------------------------------------- next-frame calls

TEST_F(TweenTest, NextFrameFiresInTheFirstPassAfterTheCall) {
    Caller* before = engine::GameObject::Create("before")->AddComponent<Caller>(-100);
    Caller* after = engine::GameObject::Create("after")->AddComponent<Caller>(100);
    Frames(1);  // let the callers start

    int betweenFrames = 0, beforePass = 0, afterPass = 0, fromCallback = 0, threeLater = 0;
    // One frame has already run, so the next pass belongs to frame 2. A count of 3 waits for the
    // passes of frames 2, 3 and 4.
    Tween::NextFrame(MarkFrame(betweenFrames));
    Tween::NextFrame(MarkFrame(threeLater), 3);
    before->onFrame = [&] { Tween::NextFrame(MarkFrame(beforePass)); };
    after->onLateFrame = [&] { Tween::NextFrame(MarkFrame(afterPass)); };
    // This delay runs out in the pass of frame 2. Unlike a delayed call started from a callback, a
    // next-frame call made there does not use the pass it was made in, so it fires in frame 3.
    Tween::DelayedCall(0.25f, [&] { Tween::NextFrame(MarkFrame(fromCallback)); });

    Frames(4);
    EXPECT_EQ(betweenFrames, 2);
    EXPECT_EQ(beforePass, 2);  // called in frame 2 before its pass
    EXPECT_EQ(afterPass, 3);  // called in frame 2 after its pass
    EXPECT_EQ(fromCallback, 3);  // called inside frame 2's pass
    EXPECT_EQ(threeLater, 4);
}

TEST_F(TweenTest, NextFrameRunsInTheListItNames) {
    engine::Time::setFixedDeltaTime(0.125f);  // two physics steps per frame
    const int fixedBefore = Tween::FixedUpdateFramesCount();
    int fixedPass = 0, latePass = 0;
    // The count is in passes of the named list and not in frames: both physics steps fall within
    // the single frame run below, so the call fires in that frame.
    Tween::NextFrame([&] { fixedPass = Tween::FixedUpdateFramesCount(); }, 2, false, UpdateMethod::FixedUpdate);
    Tween::NextFrame([&] { latePass = Tween::LateUpdateFramesCount(); }, 1, false, UpdateMethod::LateUpdate);
    // No list answers to the value 3, so nothing is registered and none is returned.
    EXPECT_EQ(Tween::NextFrame([] {}, 1, false, static_cast<UpdateMethod>(3)), nullptr);

    Frames(1);
    EXPECT_EQ(fixedPass, fixedBefore + 2);
    EXPECT_EQ(latePass, Tween::LateUpdateFramesCount());
}

// ---------------------------------------------------------------- order within a pass

TEST_F(TweenTest, CasesStartedFromACallbackRunInTheSamePassAfterTheOthers) {
    std::vector<std::string> order;
    Tween::DelayedCall(0.25f, [&] {
        order.push_back("A done");
        Tween::DoFloat(0.0f, 1.0f, 1.0f, [&](float v) { order.push_back("new " + std::to_string(v)); });
    });
    Tween::DoFloat(0.0f, 1.0f, 1.0f, [&](float) { order.push_back("B"); });
    Frames(1);
    // The new case goes to the end of the list while the pass is under way. B runs next, and the
    // new case then takes its own first step to 0.25 in the same pass.
    EXPECT_EQ(order, (std::vector<std::string>{"A done", "B", "new 0.250000"}));
}

TEST_F(TweenTest, CompletionRunsEndValueThenCallbacksInOrderThenFreesTheSlot) {
    std::vector<std::string> order;
    auto c = Tween::DoFloat(0.0f, 1.0f, 0.25f, [&](float v) { order.push_back("value " + std::to_string(v)); });
    c->OnComplete([&] { order.push_back("first"); });
    c->OnComplete([&] { order.push_back("second"); });
    Frames(1);
    // The end value comes twice: once from the last step, whose state has reached 1, and once from
    // the completion, which sets the exact end whatever the step gave.
    EXPECT_EQ(order, (std::vector<std::string>{"value 1.000000", "value 1.000000", "first", "second"}));
    EXPECT_FALSE(c->IsActive);
    // The test's own reference keeps the object alive after its slot is freed; -1 tells that it is
    // in no list.
    EXPECT_EQ(c->ActiveID, -1);
    EXPECT_EQ(Registered(Tween::UpdateTweens()), 0);
}

TEST_F(TweenTest, KilledCasesRunNeitherEndValueNorCallbacks) {
    int bCalls = 0, bDone = 0, aCalls = 0;
    // Declared ahead so that A can capture it by reference. It is still null when A is made, which
    // is harmless because A first runs in Frames, after b has been assigned.
    CasePtr b;
    // A (earlier in the list) kills B in the first pass; B has not run yet.
    Tween::DoFloat(0.0f, 1.0f, 1.0f, [&](float) {
        if (++aCalls == 1) b->Kill();
    });
    b = Tween::DoFloat(0.0f, 1.0f, 0.25f, [&](float) { ++bCalls; });
    b->OnComplete([&] { ++bDone; });
    Frames(3);
    EXPECT_EQ(bCalls, 0);
    EXPECT_EQ(bDone, 0);
    EXPECT_TRUE(b->IsKilling());
    // Only A is left: it has used 0.75 of its second, while B's slot was freed although it never
    // completed.
    EXPECT_EQ(Registered(Tween::UpdateTweens()), 1);
}

TEST_F(TweenTest, KillFromOwnCallbackOrTwiceFreesOnlyItsOwnSlot) {
    CasePtr self;
    // The kill comes while the call is already completing, so two paths want to free the same
    // slot. Freeing it twice could hit whichever case had moved into it.
    self = Tween::DelayedCall(0.25f, [&] { self->Kill(); });
    auto twice = Tween::DoFloat(0.0f, 1.0f, 10.0f, [](float) {});
    twice->Kill();
    twice->Kill();
    int survivorCalls = 0;
    auto survivor = Tween::DoFloat(0.0f, 1.0f, 10.0f, [&](float) { ++survivorCalls; });

    Frames(2);
    EXPECT_EQ(Registered(Tween::UpdateTweens()), 1);
    // The survivor was third in the list. With both cases before it gone it moves to slot 0, and
    // its ActiveID must move along, since later removals go by it.
    EXPECT_EQ(Tween::UpdateTweens()[0], survivor);
    EXPECT_EQ(survivor->ActiveID, 0);
    // One call per pass, so the move to another slot neither skipped the survivor nor ran it
    // twice.
    EXPECT_EQ(survivorCalls, 2);
}

TEST_F(TweenTest, RemoveAllFromACallbackStopsTheRestButNotWhatItStartsAfter) {
    int laterCalls = 0, otherListCalls = 0, startedAfter = 0;
    Tween::DelayedCall(0.25f, [&] {
        // Removes what exists at this moment in the three lists. The case started in the next
        // statement is new, so it runs in this same pass and in the next one, which gives the two
        // calls expected below.
        Tween::RemoveAll();
        Tween::DoFloat(0.0f, 1.0f, 1.0f, [&](float) { ++startedAfter; });
    });
    Tween::DoFloat(0.0f, 1.0f, 1.0f, [&](float) { ++laterCalls; })->OnComplete([&] { ++laterCalls; });
    Tween::DoFloat(
        0.0f, 1.0f, 1.0f, [&](float) { ++otherListCalls; }, 0.0f, false, UpdateMethod::LateUpdate);
    Frames(2);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(otherListCalls, 0);
    EXPECT_EQ(startedAfter, 2);
    EXPECT_EQ(Registered(Tween::UpdateTweens()), 1);
    EXPECT_EQ(Registered(Tween::LateTweens()), 0);
}

TEST_F(TweenTest, RemoveAllBetweenPassesReachesCasesAboveAFreedSlot) {
    int cCalls = 0;
    Tween::DoFloat(0.0f, 1.0f, 10.0f, [](float) {});
    Tween::DelayedCall(0.25f, [] {});  // B: completes in the first pass
    Tween::DoFloat(0.0f, 1.0f, 10.0f, [&](float) { ++cCalls; });
    Frames(1);
    ASSERT_EQ(Tween::UpdateTweens()[1], nullptr);  // B's slot is free, C still sits above it
    ASSERT_NE(Tween::UpdateTweens()[2], nullptr);

    // Two cases are live but the upper one sits in slot 2. A loop bounded by the number of live
    // cases would stop at slot 1 and leave C running.
    Tween::RemoveAll();
    Frames(1);
    // The one call dates from the first frame, before the removal.
    EXPECT_EQ(cCalls, 1);
    EXPECT_EQ(Registered(Tween::UpdateTweens()), 0);
}

TEST_F(TweenTest, CompactionKeepsTheOrderOfRegistration) {
    std::vector<CasePtr> cases;
    for (int i = 0; i < 5; ++i) cases.push_back(Tween::DoFloat(0.0f, 1.0f, 10.0f, [](float) {}));
    // Slots 1 and 3 are freed by the pass below, which leaves gaps between the live cases in 0, 2
    // and 4.
    cases[1]->Kill();
    cases[3]->Kill();
    Frames(1);
    auto late = Tween::DoFloat(0.0f, 1.0f, 10.0f, [](float) {});  // compacts first

    const auto& slots = Tween::UpdateTweens();
    // The cases from slots 0, 2 and 4 move down to 0, 1 and 2, and the new one takes slot 3.
    // Filling gaps from the end instead would change the order in which cases run.
    const std::vector<CasePtr> expected = {cases[0], cases[2], cases[4], late};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(slots[i], expected[i]) << i;
        EXPECT_EQ(slots[i]->ActiveID, static_cast<int>(i));
    }
    EXPECT_EQ(Registered(slots), 4);
}

TEST_F(TweenTest, ListsGrowByFiftyWithAWarning) {
    Tween::DestroyObject();
    // With room for two, the third case has to grow the list to 2 + 50 = 52. The late list starts
    // with no room at all, so its first case brings it to 50.
    tween->Initialise(2, 30, 0, false);
    int calls = 0;
    for (int i = 0; i < 3; ++i) Tween::DoFloat(0.0f, 1.0f, 10.0f, [&](float) { ++calls; });
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning,
                              "[Tween]: The amount of the tweens (update) was adjusted. Current size - 52. Change the "
                              "default amount to prevent performance leak!"));
    EXPECT_EQ(Tween::UpdateTweens().size(), 52u);

    Tween::NextFrame([] {}, 1, false, UpdateMethod::LateUpdate);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning,
                              "[Tween]: The amount of the tweens (late) was adjusted. "
                              "Current size - 50. Change the default amount"));
    Frames(1);
    // All three cases ran, so growing the list lost none of those already registered.
    EXPECT_EQ(calls, 3);
}

// ---------------------------------------------------------------- time scale, pause, complete

TEST_F(TweenTest, ScaledCasesStandStillAtTimeScaleZeroUnscaledOnesDoNot) {
    for (UpdateMethod list : {UpdateMethod::Update, UpdateMethod::LateUpdate}) {
        SCOPED_TRACE(static_cast<int>(list));
        Tween::DestroyObject();
        auto scaled = Tween::DoFloat(
            0.0f, 1.0f, 1.0f, [](float) {}, 0.0f, false, list);
        auto unscaled = Tween::DoFloat(
            0.0f, 1.0f, 1.0f, [](float) {}, 0.0f, true, list);
        engine::Time::setTimeScale(0.0f);
        // Two frames give the unscaled case 2 × 0.25 = 0.5, while the scaled one gets nothing.
        Frames(2);
        EXPECT_FLOAT_EQ(scaled->State(), 0.0f);
        EXPECT_FLOAT_EQ(unscaled->State(), 0.5f);
        engine::Time::setTimeScale(1.0f);
        Frames(1);
        // A single step after the stop: the time missed at scale 0 is not made up later.
        EXPECT_FLOAT_EQ(scaled->State(), 0.25f);
    }
}

TEST_F(TweenTest, PhysicsListAdvancesOncePerPhysicsStepByTheStep) {
    engine::Time::setFixedDeltaTime(0.125f);
    auto c = Tween::DoFloat(
        0.0f, 1.0f, 1.0f, [](float) {}, 0.0f, false, UpdateMethod::FixedUpdate);
    c->SetDelay(5.0f);  // only the frame list runs a delay phase
    const int passes = Tween::FixedUpdateFramesCount();
    // One frame of 0.25 s holds two physics steps of 0.125 s, so the state moves by 2 × 0.125 =
    // 0.25. Had the delay of 5 s counted, it would still be 0.
    Frames(1);
    EXPECT_EQ(Tween::FixedUpdateFramesCount(), passes + 2);
    EXPECT_FLOAT_EQ(c->State(), 0.25f);
}

TEST_F(TweenTest, PausedCasesKeepTheirStateAndCompleteStillWins) {
    auto a = Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) {});
    auto b = Tween::DoFloat(
        0.0f, 1.0f, 1.0f, [](float) {}, 0.0f, false, UpdateMethod::LateUpdate);
    Frames(1);
    Tween::PauseAll();
    Frames(2);
    EXPECT_FLOAT_EQ(a->State(), 0.25f);
    EXPECT_FLOAT_EQ(b->State(), 0.25f);
    // Resumes one list only, although both were paused together; b sits in the late list and stays
    // paused.
    Tween::Resume(UpdateMethod::Update);
    Frames(1);
    EXPECT_FLOAT_EQ(a->State(), 0.5f);
    EXPECT_TRUE(b->IsPaused());

    int done = 0;
    b->OnComplete([&] { ++done; });
    b->Complete();  // also clears the pause
    Frames(1);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, CompleteDuringTheDelayCompletesInTheNextPass) {
    float last = -1.0f;
    int doneIn = 0;
    auto c = Tween::DoFloat(
        0.0f, 5.0f, 1.0f, [&](float v) { last = v; }, 10.0f);
    c->OnComplete(MarkFrame(doneIn));
    // This frame uses 0.25 s of the 10 s delay, so the completion below comes while the state is
    // still 0.
    Frames(1);
    c->Complete();
    Frames(1);
    EXPECT_EQ(doneIn, 2);
    EXPECT_FLOAT_EQ(last, 5.0f);
}

TEST_F(TweenTest, TimedCallbacksRunOnceWhenTheirStateIsReachedButNeverAtTheEnd) {
    // The state reaches 0.5 in frame 2. It reaches 1 in frame 4, but there the case completes, and
    // work due at the end belongs in OnComplete.
    std::vector<int> half, end;
    Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) {
    })->OnTimeReached(0.5f, [&] {
          half.push_back(framesRun);
      })->OnTimeReached(1.0f, [&] { end.push_back(framesRun); });
    Frames(5);
    EXPECT_EQ(half, std::vector<int>{2});
    EXPECT_TRUE(end.empty());
}

TEST_F(TweenTest, CaseWhoseTargetIsGoneIsKilledSilently) {
    engine::GameObject* target = engine::GameObject::Create("target");
    // Made directly and then started by hand; SetDuration returns the case, so the calls can be
    // chained.
    auto c = std::make_shared<TargetCase>(target);
    c->SetDuration(1.0f)->StartTween();
    int done = 0;
    c->OnComplete([&] { ++done; });
    Frames(1);
    engine::Object::Destroy(target);  // gone at the end of the next frame
    Frames(5);
    // The frame after Destroy still finds the target alive, which makes two calls. From then on
    // Validate fails, and the case goes without its end value or its callbacks.
    EXPECT_EQ(c->invokes, 2);
    EXPECT_EQ(c->ends, 0);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(c->IsKilling());
}

TEST_F(TweenTest, AFailingCaseIsLoggedAndKilledWhileTheOthersRun) {
    int others = 0;
    Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("broken"); });
    Tween::DoFloat(0.0f, 1.0f, 1.0f, [&](float) { ++others; });
    Frames(3);
    EXPECT_EQ(others, 3);
    // One error in three frames: the case was killed after its first failure and did not throw
    // again.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "broken"));
}

// Failures in the middle of a pass, of any kind: the cases after them still
// run in that same pass, and each failing case is killed once.
TEST_F(TweenTest, APassGoesOnAfterEachFailingCase) {
    std::vector<std::string> order;
    // Holds the list by reference and the name by value, so one helper serves the three healthy
    // cases.
    auto note = [&](const char* name) { return [&order, name](float) { order.emplace_back(name); }; };
    Tween::DoFloat(0.0f, 1.0f, 1.0f, note("first"));
    CasePtr broken = Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("broken"); });
    Tween::DoFloat(0.0f, 1.0f, 1.0f, note("middle"));
    // An int is not derived from std::exception, so a handler for that type alone would let this
    // one escape and end the pass.
    CasePtr odd = Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) { throw 42; });
    Tween::DoFloat(0.0f, 1.0f, 1.0f, note("last"));
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "middle", "last"}));
    EXPECT_TRUE(broken->IsKilling());
    EXPECT_TRUE(odd->IsKilling());
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[Tween]: A tween case failed and was killed."));
    Frames(1);
    // Two passes of the three healthy cases give 3 + 3 = 6 entries.
    EXPECT_EQ(order.size(), 6u) << "the failed ones are gone";
    EXPECT_EQ(Registered(Tween::UpdateTweens()), 3);
}

// The time scale is read for each case as it comes: a callback that stops
// time holds the scaled cases after it in the same pass.
TEST_F(TweenTest, TimeStoppedDuringAPassHoldsTheScaledCasesAfterIt) {
    Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) { engine::Time::setTimeScale(0.0f); });
    CasePtr scaled = Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) {});
    CasePtr unscaled = Tween::DoFloat(
        0.0f, 1.0f, 1.0f, [](float) {}, 0.0f, true);
    Frames(1);
    // The first case runs before this one and has set the scale to 0 by then, so this one gets no
    // part of the frame's 0.25 s.
    EXPECT_FLOAT_EQ(scaled->State(), 0.0f);
    EXPECT_FLOAT_EQ(unscaled->State(), kQuarter);
    engine::Time::setTimeScale(1.0f);
}

// A killed case waits for the end of the pass without a reference of its
// own while its slot holds it; freeing the slot by hand before then, with
// the caller's reference gone too, leaves the pass nothing dangling.
TEST_F(TweenTest, AKilledCaseFreedByHandBeforeThePassEndsIsFreedOnce) {
    int calls = 0;
    CasePtr killed = Tween::DelayedCall(10.0f, [&] { ++calls; });
    CasePtr kept = Tween::DelayedCall(0.5f, [&] { ++calls; });
    killed->Kill();
    killed->Kill();
    // Empties the slot that was keeping the case alive; were the killing list to hold just a plain
    // pointer from here on, it would dangle after the reset below.
    Tween::RemoveActiveTween(killed.get());
    // A weak reference shows when the case is freed without keeping it alive itself.
    std::weak_ptr<TweenCase> watch = killed;
    killed.reset();
    EXPECT_FALSE(watch.expired()) << "the killing list holds it now";
    Frames(2);
    EXPECT_TRUE(watch.expired());
    // The one call comes from the kept case, due in frame 2; the killed one never fires.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Registered(Tween::UpdateTweens()), 0);
    EXPECT_TRUE(kept->IsCompleted());
}

// ---------------------------------------------------------------- other kinds

namespace {

// p squared: tells the curve in use from the built-in linear one.
class SquareEasing : public Veltrane::Ease::IEasingFunction {
public:
    float Interpolate(float p) const override { return p * p; }
};

}  // namespace

// A case holds a curve of its own for as long as it runs; the built-in
// curves, and the fallback for an empty one, need no holding.
TEST_F(TweenTest, EasingCurvesSetOnACaseLastAsLongAsTheCase) {
    struct Row {
        const char* name;
        std::function<void(const CasePtr&)> ease;
        float atHalf;
    };
    // Two frames bring the state to 0.5. There the square gives 0.25, the curve from (0, 0) to (1,
    // 2) gives 1 without being cut to the end value, linear gives 0.5 and QuadOut gives 1 - 0.5² =
    // 0.75.
    const Row rows[] = {
        {"own function, the caller's share dropped",
         [](const CasePtr& c) { c->SetCustomEasing(std::make_shared<SquareEasing>()); }, 0.25f},
        {"animation curve", [](const CasePtr& c) { c->SetCurveEasing(engine::AnimationCurve::Linear(0, 0, 1, 2)); },
         1.0f},
        {"empty function: linear", [](const CasePtr& c) { c->SetCustomEasing(nullptr); }, 0.5f},
        {"built-in after an own one",
         [](const CasePtr& c) {
             c->SetCustomEasing(std::make_shared<SquareEasing>());
             c->SetEasing(Veltrane::Ease::Type::QuadOut);
         },
         0.75f},
    };
    for (const Row& row : rows) {
        float value = -1.0f;
        CasePtr c = Tween::DoFloat(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; });
        row.ease(c);
        Frames(2);
        EXPECT_FLOAT_EQ(value, row.atHalf) << row.name;
        // The case would run for two more frames and write to a variable of a finished loop round,
        // so it is killed before the next row.
        c->Kill();
    }
}

TEST_F(TweenTest, ColourAndConditionCases) {
    engine::Color seen;
    Tween::DoColor(engine::Color(0, 0, 0, 0), engine::Color(1, 0.5f, 0, 1), 1.0f, [&](engine::Color c) {
        seen = c;
    })->SetEasing(Veltrane::Ease::Type::QuadIn);
    int asked = 0;
    // The condition is asked once a pass. The third time it completes its own case, and the
    // completion adds 100, so five frames end at 103; a case that went on asking would pass that
    // number.
    Tween::DoWaitForCondition([&](TweenCase& self) {
        if (++asked == 3) self.Complete();
    })->OnComplete([&] { asked += 100; });

    Frames(2);
    EXPECT_FLOAT_EQ(seen.r, 0.25f);  // eased: 0.5²
    EXPECT_FLOAT_EQ(seen.g, 0.125f);
    EXPECT_FLOAT_EQ(seen.a, 0.25f);
    Frames(3);
    EXPECT_EQ(asked, 103);
}

TEST_F(TweenTest, MissingRequiredCallbackIsLoggedAndHarmless) {
    auto c = Tween::DoFloat(0.0f, 1.0f, 0.25f, nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "DoFloat needs a callback"));
    // The case is returned and runs to its end like any other, so a caller may still chain on it.
    Frames(2);
    EXPECT_TRUE(c->IsCompleted());
}

TEST_F(TweenTest, BackgroundOperationCallsBackWhenDone) {
    engine->RegisterScene("Other", 0, [](engine::Scene&) {});
    auto operation = engine->LoadSceneAsync("Other", engine::LoadSceneMode::Additive);
    int done = 0;
    Veltrane::SystemTweenCases::OnCompleted(operation, [&] { ++done; });
    engine::Time::setTimeScale(0.0f);  // it waits in unscaled time
    // The limit of ten frames turns a call that never comes into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 10 && done == 0; ++i) Frames(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(done, 1);
}

// ---------------------------------------------------------------- collections

TEST_F(TweenTest, CollectionCallsBackOnceWhenEveryMemberCompleted) {
    struct Row {
        const char* name;
        std::function<void(Veltrane::TweenCaseCollection&, std::vector<CasePtr>&)> act;
        int expectedCalls;
    };
    const Row rows[] = {
        {"both complete in the same pass", [](auto&, auto&) {}, 1},
        {"first member killed", [](auto&, auto& members) { members[0]->Kill(); }, 0},
        {"collection completed", [](auto& collection, auto&) { collection.Complete(); }, 1},
        {"members completed one by one", [](auto&, auto& members) { TweenExtensions::CompleteActive(members); }, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Tween::DestroyObject();
        auto collection = Tween::BeginTweenCaseCollection();
        // Cases started between Begin and End join the group without being told to. Both take 0.5
        // s and complete in the same pass, where the group must still call back once and not once
        // per member.
        std::vector<CasePtr> members = {Tween::DelayedCall(0.5f, {}), Tween::DoFloat(0.0f, 1.0f, 0.5f, [](float) {})};
        Tween::EndTweenCaseCollection();
        Tween::DelayedCall(0.25f, {});  // not gathered
        ASSERT_EQ(collection->TweenCases().size(), 2u);

        int calls = 0;
        collection->OnComplete([&] { ++calls; });
        row.act(*collection, members);
        Frames(4);
        EXPECT_EQ(calls, row.expectedCalls);
    }
}

// The group calls back each time it becomes complete as a whole, so a member
// joining a completed group brings one more call when it completes, however
// its completion comes about.
TEST_F(TweenTest, CollectionCallsBackAgainWhenAMemberAddedAfterItCompletedCompletes) {
    const struct {
        const char* name;
        bool completeByHand;
    } rows[] = {{"runs out", false}, {"completed by hand", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Tween::DestroyObject();
        auto collection = std::make_shared<Veltrane::TweenCaseCollection>();
        int calls = 0;
        collection->OnComplete([&] { ++calls; });
        collection = collection + Tween::DelayedCall(0.25f, {});
        Frames(2);
        ASSERT_EQ(calls, 1);

        CasePtr late = Tween::DelayedCall(0.5f, {});
        collection = collection + late;
        // A running member makes the completed group incomplete again, which is what allows the
        // second call.
        EXPECT_FALSE(collection->IsComplete());
        if (row.completeByHand) collection->Complete();
        Frames(3);
        EXPECT_EQ(calls, 2);
        Frames(3);
        EXPECT_EQ(calls, 2);  // once per completion of the group, not per frame

        // A member that joins already completed leaves the group complete.
        auto done = Tween::DelayedCall(0.25f, {});
        Frames(2);
        // This member completed before it joined, so the group does not pass from incomplete to
        // complete again and the count stays at 2.
        collection = collection + done;
        Frames(2);
        EXPECT_TRUE(collection->IsComplete());
        EXPECT_EQ(calls, 2);
    }
}

// A collection nobody holds lives as long as a member still runs, calls back,
// and is freed once its members have left their lists; a member that joins
// already done (and is kept by its caller) must not keep it either.
TEST_F(TweenTest, ACollectionLivesWhileAMemberRunsAndNoLonger) {
    int calls = 0;
    std::weak_ptr<Veltrane::TweenCaseCollection> forgotten;
    {
        auto collection = std::make_shared<Veltrane::TweenCaseCollection>();
        collection->OnComplete([&] { ++calls; });
        collection = collection + Tween::DelayedCall(0.5f, {});
        forgotten = collection;
    }
    // The test holds only a weak reference by now, so what keeps the group alive is its running
    // member.
    EXPECT_FALSE(forgotten.expired());
    Frames(4);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(forgotten.expired());

    CasePtr done = Tween::DelayedCall(0.25f, {});
    Frames(2);
    // The test keeps holding this finished case. If it held a strong reference to the group it
    // joins below, the group could not be freed when the block ends.
    ASSERT_TRUE(done->IsCompleted());
    std::weak_ptr<Veltrane::TweenCaseCollection> joinedByADoneCase;
    {
        auto collection = std::make_shared<Veltrane::TweenCaseCollection>() + done;
        joinedByADoneCase = collection;
        EXPECT_TRUE(collection->IsComplete());
    }
    EXPECT_TRUE(joinedByADoneCase.expired());
}

TEST_F(TweenTest, CollectionOperatorAndKillActive) {
    auto collection = std::make_shared<Veltrane::TweenCaseCollection>();
    auto a = Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) {});
    collection = collection + a;
    // True means that there was something active to kill. A case already killed, a null one and an
    // empty group all give false, so callers need no check of their own.
    EXPECT_TRUE(TweenExtensions::KillActive(collection));
    EXPECT_TRUE(a->IsKilling());
    EXPECT_FALSE(TweenExtensions::ExistsAndActive(a));
    EXPECT_FALSE(TweenExtensions::KillActive(a));
    EXPECT_FALSE(TweenExtensions::KillActive(CasePtr{}));
    EXPECT_FALSE(TweenExtensions::KillActive(std::make_shared<Veltrane::TweenCaseCollection>()));  // empty: complete
}

// ---------------------------------------------------------------- the engine component

TEST_F(TweenTest, TheFirstEngineRunsTheListsAndSurvivesSceneLoads) {
    auto second = engine::GameObject::Create("second")->AddComponent<Tween>();
    // The second component does not take over; if both ran the lists, each case would advance
    // twice a frame.
    EXPECT_EQ(Tween::instance.get(), tween);
    EXPECT_NE(Tween::instance.get(), second);

    auto c = Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) {});
    Frames(1);
    EXPECT_FLOAT_EQ(c->State(), 0.25f);  // advanced once, not twice

    engine->RegisterScene("Next", 0, [](engine::Scene&) {});
    engine->LoadScene("Next");
    Frames(1);
    EXPECT_TRUE(Tween::instance);
    // One more step of 0.25 after the load: the case neither lost its progress nor missed the
    // frame.
    EXPECT_FLOAT_EQ(c->State(), 0.5f);
}

// Runs until it is stopped from outside. The counter is kept by reference in the routine, so it
// must outlive it.
engine::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await engine::Wait::NextFrame();
    }
}

TEST_F(TweenTest, RoutinesRunOnTheEngineComponent) {
    int frames = 0;
    engine::RoutineHandle handle = Tween::InvokeCoroutine(CountFrames(frames));
    EXPECT_TRUE(handle);
    EXPECT_EQ(frames, 1);  // runs at once up to its first wait
    Frames(2);
    EXPECT_EQ(frames, 3);
    Tween::StopCustomCoroutine(handle);
    Frames(2);
    EXPECT_EQ(frames, 3);
}

TEST_F(TweenTest, DestroyObjectEmptiesEveryList) {
    int routineFrames = 0;
    Tween::InvokeCoroutine(CountFrames(routineFrames));
    auto a = Tween::DoFloat(0.0f, 1.0f, 1.0f, [](float) {});
    Tween::DoFloat(
        0.0f, 1.0f, 1.0f, [](float) {}, 0.0f, false, UpdateMethod::LateUpdate);
    // The test still holds one of the cases, so it stays valid as an object but belongs to no list
    // and no longer moves.
    Tween::DestroyObject();
    EXPECT_EQ(Registered(Tween::UpdateTweens()), 0);
    EXPECT_EQ(Registered(Tween::LateTweens()), 0);
    EXPECT_FALSE(TweenExtensions::ExistsAndActive(a));
    Frames(2);
    EXPECT_FLOAT_EQ(a->State(), 0.0f);
    // The routine ran once when it was started; emptying the lists stopped it too, or the two
    // frames would have raised the count to 3.
    EXPECT_EQ(routineFrames, 1);
}

TEST(TweenWithoutEngineComponentTest, StartUpModulePutsTheEngineOnTheHolderWithItsCapacitiesAndCurves) {
    // Declared before the engine and therefore destroyed after it, so the capture is still there
    // while the engine goes down.
    engine::LogCapture log;
    engine::Engine engine;
    // The lists outlive a single test, so whatever earlier ones left is emptied before the sizes
    // are checked.
    Tween::DestroyObject();
    Veltrane::TweenInitModule module;
    // Only this capacity is set; the 30 and 0 checked below are the module's own defaults.
    module.tweensUpdateCount = 7;
    module.customEasingFunctions = {std::make_shared<Veltrane::CustomEasingFunction>(
        "half", engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f))};
    EXPECT_EQ(module.ModuleName(), "Tween");

    engine::GameObject* holder = engine::GameObject::Create("[Initialiser]");
    module.CreateComponent(*holder);
    EXPECT_EQ(Tween::instance.get(), holder->GetComponent<Tween>());
    EXPECT_EQ(Tween::UpdateTweens().size(), 7u);
    EXPECT_EQ(Tween::FixedTweens().size(), 30u);
    EXPECT_EQ(Tween::LateTweens().size(), 0u);
    // The curve spans 2 s, so a progress of 0.5 is read at time 0.5 × 2 = 1, where the line from
    // (0, 0) to (2, 1) stands at 0.5.
    EXPECT_FLOAT_EQ(Veltrane::Ease::GetCustomEasingFunction("half")->Interpolate(0.5f), 0.5f);  // read at time 1
}

TEST(TweenWithoutEngineComponentTest, RoutinesAreRefusedWithALogLine) {
    engine::LogCapture log;
    engine::Engine engine;
    int frames = 0;
    // Without a component to run it the routine is not started at all, not even up to its first
    // wait, so the counter stays 0 and the handle tests as false.
    EXPECT_FALSE(Tween::InvokeCoroutine(CountFrames(frames)));
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No tween engine is running"));
}

}  // namespace
