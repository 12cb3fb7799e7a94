// The input sources played through the program: the start-up module sets the
// keyboard up, an input script's keys steer it, a stick hands over to the
// gamepad and a key hands back, all on the road into the demo world.

#include <gtest/gtest.h>

#include <functional>

#include "app/InputScript.h"
#include "content/ContentRegistry.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "game/control/Control.h"
#include "game/control/GamepadControl.h"
#include "game/control/KeyboardControl.h"
#include "game/core/save/SaveController.h"
#include "game/core/startup/Initialiser.h"
#include "game/core/ui/UIController.h"
#include "game/pages/UIGame.h"
#include "tests/fixtures/EngineTest.h"
#include "tests/fixtures/LogChecks.h"
#include "tests/fixtures/SceneFlow.h"

namespace {

using engine::Vector3;
using Veltrane::Control;
using Veltrane::InputType;

// Boots into the game scene for each test, then plays a script against the engine's clock and
// reads the movement of whichever control is current.
class InputScriptControlTest : public testing_support::EngineTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        EngineTest::SetUp();
        content::ContentRegistry::RegisterScenes(*engine);
        testing_support::BootIntoTheGameScene(*engine);
    }
    // As the program runs: the lines due by a frame's start, then the frame;
    // `check` is asked after every frame.
    void Run(app::InputScript& script, double until, const std::function<void(double)>& check = {}) {
        // The end is an absolute clock time, so successive calls continue one timeline. The small
        // margin absorbs rounding in the summed frame times, which could otherwise add a frame.
        while (engine->clocks().unscaledTime + 1e-9 < until) {
            script.ApplyDue(engine->clocks().unscaledTime);
            engine->Step(kFrame);
            if (check) check(engine->clocks().unscaledTime);
        }
    }
    static Vector3 Movement() {
        // With no current control this is zero too, so a zero movement alone does not prove that a
        // control exists; the test asserts that separately.
        return Control::CurrentControl() != nullptr ? Control::CurrentControl()->MovementInput() : Vector3{};
    }
};

TEST_F(InputScriptControlTest, KeysAndTheStickSteerThroughTheSourcesTheyHandOverTo) {
    // W is down from 4.0 to 4.5, the stick is pushed from 5.0 to 5.5 and D is down from 6.0 to
    // 6.3. The gaps let each release be checked before the next source takes over.
    app::InputScript script = app::InputScript::Parse(
        "4 hold W 0.5\n"
        "5 stick left 1 0 0.5\n"
        "6 hold D 0.3\n");
    // Stops before the first line at 4 s, so the checks that follow see the source chosen at
    // start-up, not one a script line switched to.
    Run(script, 3.9);
    ASSERT_EQ(Control::InputType(), InputType::Keyboard);
    ASSERT_NE(Control::CurrentControl(), nullptr);
    auto* keyboardSource = dynamic_cast<Veltrane::KeyboardControl*>(Control::CurrentControl());
    ASSERT_NE(keyboardSource, nullptr);
    EXPECT_EQ(keyboardSource->gameObject(), Veltrane::Initialiser::InitialiserGameObject.get())
        << "on the start-up object";
    auto* page = Veltrane::UIController::GetPage<Veltrane::UIGame>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->Joystick(), nullptr);
    EXPECT_FALSE(page->Joystick()->gameObject()->activeSelf()) << "the keyboard steers, the joystick rests";

    int walkingFrames = 0;
    // Half a second at 60 frames a second is 30 frames; the tolerance of one allows for rounding
    // at the press or the release.
    Run(script, 4.7, [&](double) { walkingFrames += Movement() == Vector3(0, 0, 1) ? 1 : 0; });
    EXPECT_NEAR(walkingFrames, 30, 1) << "W held for half a second";
    EXPECT_EQ(Movement(), Vector3(0, 0, 0));

    // Inside the stick's half second, so the handover and the movement can be read while it is
    // still pushed.
    Run(script, 5.2);
    EXPECT_EQ(Control::InputType(), InputType::Gamepad);
    EXPECT_NE(dynamic_cast<Veltrane::GamepadControl*>(Control::CurrentControl()), nullptr);
    EXPECT_EQ(Movement(), Vector3(1, 0, 0));
    // After the stick's release at 5.5 and before D at 6.0, so nothing is pressed: the movement
    // must stop while the input type stays.
    Run(script, 5.9);
    EXPECT_EQ(Movement(), Vector3(0, 0, 0)) << "the stick went back to the centre";
    EXPECT_EQ(Control::InputType(), InputType::Gamepad) << "a stick at rest does not hand back";

    Run(script, 6.2);
    EXPECT_EQ(Control::InputType(), InputType::Keyboard);
    // D gives the same vector as the stick did, so only the input type above tells that the
    // keyboard is steering again.
    EXPECT_EQ(Movement(), Vector3(1, 0, 0));
    EXPECT_TRUE(log->Contains("[Control]: input type Keyboard"));
    EXPECT_TRUE(log->Contains("[Control]: input switched to Gamepad"));
    EXPECT_TRUE(log->Contains("[Control]: input switched to Keyboard"));
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

// A button line is what a thumb on the pad does: a press without a duration
// is down for exactly the one frame that sees it, one with a duration stays
// held that long; either takes the steering over for the gamepad.
TEST_F(InputScriptControlTest, AButtonIsDownForOneFrameOrForItsDurationAndHandsOverToTheGamepad) {
    using Veltrane::GamepadButtonType;
    using Veltrane::GamepadControl;
    app::InputScript script = app::InputScript::Parse(
        "4 button Y\n"
        "5 button rb 0.5\n");
    Run(script, 3.9);
    ASSERT_EQ(Control::InputType(), InputType::Keyboard);

    int yFrames = 0, yPresses = 0;
    Run(script, 4.5, [&](double) {
        yFrames += engine::InputSystem::Current().gamepad().isPressed(engine::GamepadButton::North) ? 1 : 0;
        yPresses += GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::Y) ? 1 : 0;
    });
    EXPECT_EQ(yFrames, 1);
    EXPECT_EQ(yPresses, 1);
    EXPECT_EQ(Control::InputType(), InputType::Gamepad) << "a button held is a pad in use";

    int rbFrames = 0, rbPresses = 0;
    float pressedAt = -1;
    Run(script, 5.8, [&](double) {
        if (GamepadControl::GetButtonPressedTime(GamepadButtonType::RB) >= 0) {
            ++rbFrames;
            pressedAt = GamepadControl::GetButtonPressedTime(GamepadButtonType::RB);
        }
        rbPresses += GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::RB) ? 1 : 0;
    });
    EXPECT_NEAR(rbFrames, 30, 1) << "held for half a second";
    EXPECT_EQ(rbPresses, 1);
    EXPECT_GE(pressedAt, 0.0f);
    EXPECT_EQ(GamepadControl::GetButtonPressedTime(GamepadButtonType::RB), -1.0f) << "released";
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

}  // namespace
