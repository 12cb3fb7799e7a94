/*
 * Checks how PreviewCamera starts, queues, cancels and ends focus requests, and how the movement
 * controls are held back while one runs. Requests made through the fixture's helper write labelled
 * steps to a journal, so a test sees both the order and the moment of the callbacks as it advances
 * the game clock. The active state and the queue are reached through static calls, so requests
 * share them. The waits in the tests fit one second to arrive, the freeze time, and one second to
 * return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/camera/PreviewCamera.h"
#include "game/camera/VirtualCameraCase.h"
#include "game/control/Control.h"
#include "game/control/KeyboardControl.h"
#include "tests/fixtures/GameFixture.h"

namespace {

using Veltrane::PreviewCamera;

// The rig roles are stored by number.
static_assert(static_cast<int>(Veltrane::CameraType::Gameplay) == 0);
static_assert(static_cast<int>(Veltrane::CameraType::Preview) == 1);

class PreviewCameraTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // MovementActive() dereferences CurrentControl() without a check, so an input source has
        // to be set up before any test body runs.
        Veltrane::Control::Initialise(Veltrane::InputType::Keyboard, nullptr);
        engine::GameObject* input = engine::GameObject::Create("[Input]");
        input->AddComponent<Veltrane::KeyboardControl>()->Initialise();
    }

    // Focus with every callback writing "<name> <step>" to the journal.
    void Request(const std::string& name, float freezeTime, bool debug = false) {
        // The inner lambda runs frames after Request has returned, so it holds its own copy of the
        // name. The step text is kept as a plain pointer, which works because only string literals
        // are passed.
        auto step = [this, name](const char* what) {
            return [this, name, what] { steps.push_back(name + " " + what); };
        };
        PreviewCamera::Focus({1.0f, 0.0f, 2.0f}, freezeTime, step("start"), step("focused"), step("freeze ended"),
                             step("finished"), debug);
    }
    static bool MovementActive() { return Veltrane::Control::CurrentControl()->IsMovementControlActive(); }

    std::vector<std::string> steps;
};

TEST_F(PreviewCameraTest, ARequestMadeDuringAPreviewWaitsAndRunsAfterIt) {
    Request("first", 1.5f);
    EXPECT_TRUE(PreviewCamera::IsActive());
    EXPECT_FALSE(MovementActive());
    Request("second", 0.5f);
    EXPECT_EQ(PreviewCamera::WaitingCount(), 1u);
    EXPECT_EQ(steps, (std::vector<std::string>{"first start"})) << "the second is queued, not started";

    RunSeconds(1.05f);
    EXPECT_EQ(steps.back(), "first focused");
    RunSeconds(1.5f);
    EXPECT_EQ(steps.back(), "first freeze ended");
    EXPECT_FALSE(MovementActive());
    // The first request ends at about 1 + 1.5 + 1 = 3.5 seconds and 3.55 have now run. The journal
    // has to show its last step before the second one's start, and the controls stay off across
    // the handover.
    RunSeconds(1.0f);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"first start", "first focused", "first freeze ended", "first finished",
                                        "second start"}));
    EXPECT_TRUE(PreviewCamera::IsActive()) << "the waiting request starts at once";
    EXPECT_EQ(PreviewCamera::WaitingCount(), 0u);
    EXPECT_FALSE(MovementActive());

    RunSeconds(2.6f);
    EXPECT_EQ(steps.back(), "second finished");
    EXPECT_FALSE(PreviewCamera::IsActive());
    EXPECT_TRUE(MovementActive());
}

// What a world unload does once it has removed every tween: the running
// preview and the waiting one end without their callbacks, the controls come
// back, and the next request runs as usual.
TEST_F(PreviewCameraTest, ACancelEndsTheRunningAndTheWaitingPreviewsAndGivesTheControlsBack) {
    Request("first", 1.5f);
    Request("second", 0.5f);
    RunSeconds(0.5f);
    PreviewCamera::Cancel();
    EXPECT_FALSE(PreviewCamera::IsActive());
    EXPECT_EQ(PreviewCamera::WaitingCount(), 0u);
    EXPECT_TRUE(MovementActive());
    // Four seconds is more than the 3.5 the first preview would have needed, so a callback left
    // behind by the cancel would show up in the journal here.
    RunSeconds(4.0f);
    EXPECT_EQ(steps, (std::vector<std::string>{"first start"}));

    Request("third", 0.5f);
    RunSeconds(2.6f);
    EXPECT_EQ(steps.back(), "third finished");
    EXPECT_TRUE(MovementActive());
}

// Only the start step is written inside the call. The other three follow within two frames at 60
// per second, so the 1.5 second freeze time plays no part, and the preview never counts as active.
TEST_F(PreviewCameraTest, ADebugRequestRunsItsCallbacksOnTheNextFrameWithoutQueueing) {
    Request("debug", 1.5f, true);
    EXPECT_EQ(steps, (std::vector<std::string>{"debug start"}));
    EXPECT_FALSE(PreviewCamera::IsActive());
    RunSeconds(2.0f / 60.0f);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"debug start", "debug focused", "debug freeze ended", "debug finished"}));
    EXPECT_TRUE(MovementActive());
}

TEST_F(PreviewCameraTest, EmptyCallbacksAreAllowed) {
    PreviewCamera::Focus({0.0f, 0.0f, 0.0f}, 1.5f);
    // With a freeze of 1.5 seconds the preview ends after about 3.5, so 3.6 covers the whole
    // course, including each point where a callback would have been called.
    RunSeconds(3.6f);
    EXPECT_FALSE(PreviewCamera::IsActive());
    EXPECT_TRUE(MovementActive());
}

}  // namespace
