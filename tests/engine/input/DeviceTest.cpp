/*
 * Feeds raw changes into the simulated keyboard, gamepad, touchscreen and mouse, steps the engine,
 * and checks what game code reads in the frames that follow. Changes made between two steps are
 * gathered and shown together in the next frame, so tests set state first, call Step, and only
 * then expect edges, deltas or phases. A probe component records the keyboard from inside the
 * frame, while other tests query the devices after it. The last groups cover a 2D action that
 * combines stick and keys, and the parsing of key names.
 */
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputAction2D.h"
#include "engine/input/InputSystem.h"
#include "tests/fixtures/EngineTest.h"

namespace {

using engine::GamepadButton;
using engine::Key;
using engine::Vector2;

// What one frame of a game component saw of the W key.
struct Seen {
    bool held, down, up;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// Takes one snapshot of W per frame, and none while there is no current keyboard, so the length of
// frames counts only the frames that had one.
class Probe : public engine::Component {
public:
    std::vector<Seen> frames;
    std::function<void()> duringFrame;

protected:
    void OnFrame() override {
        const engine::Keyboard* k = engine::Keyboard::current();
        if (k == nullptr) return;
        frames.push_back({k->isPressed(Key::W), k->wasPressedThisFrame(Key::W), k->wasReleasedThisFrame(Key::W)});
        // The hook runs after the snapshot is stored, so a change it makes cannot affect the entry
        // of the same frame.
        if (duringFrame) duringFrame();
    }
};

class DeviceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // gtest does not chain SetUp by itself, so the override has to call the base version, and
        // does so before creating the probe.
        EngineTest::SetUp();
        probe = engine::GameObject::Create("probe")->AddComponent<Probe>();
    }
    engine::InputSystem& input() { return engine::InputSystem::Current(); }
    Probe* probe = nullptr;
};

TEST_F(DeviceTest, KeyEdgesBelongToTheEngineFrameThatSawThem) {
    // Four steps give four snapshots: pressed, still held, released, idle. Each edge shows in
    // exactly one of them.
    input().keyboard().SetKey(Key::W, true);
    Step();
    Step();
    input().keyboard().SetKey(Key::W, false);
    Step();
    Step();
    EXPECT_EQ(
        probe->frames,
        (std::vector<Seen>{{true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}}));
    // Between frames the last frame's reading stands.
    EXPECT_FALSE(engine::Keyboard::current()->wasReleasedThisFrame(Key::W));
}

TEST_F(DeviceTest, APressAndReleaseBetweenFramesShowsBothEdges) {
    input().keyboard().SetKey(Key::W, true);
    input().keyboard().SetKey(Key::W, false);
    Step();
    // The key ends up released, so held is false, yet neither edge is lost although both happened
    // before the frame began.
    EXPECT_EQ(probe->frames.back(), (Seen{false, true, true}));
}

TEST_F(DeviceTest, AChangeMadeDuringAFrameShowsInTheNextOne) {
    probe->duringFrame = [&] {
        // The snapshot is already in the list when the hook runs, so a size of 1 means the first
        // frame. Without the check the key would be set again in the second frame.
        if (probe->frames.size() == 1) input().keyboard().SetKey(Key::W, true);
    };
    Step(2);
    EXPECT_EQ(probe->frames, (std::vector<Seen>{{false, false, false}, {true, true, false}}));
}

TEST_F(DeviceTest, UpdatedThisFrameMeansSomethingChanged) {
    engine::Keyboard& keyboard = input().keyboard();
    keyboard.SetKey(Key::Space, true);
    Step();
    EXPECT_TRUE(keyboard.wasUpdatedThisFrame());
    EXPECT_FALSE(keyboard.IsAtRest());
    // Setting a key to the state it already has is no change, so the frame does not count as
    // updated.
    keyboard.SetKey(Key::Space, true);  // already held
    Step();
    EXPECT_FALSE(keyboard.wasUpdatedThisFrame());
    keyboard.SetKey(Key::Space, false);
    // The first of these frames carries the release; the second has nothing new, and rest is
    // checked after that one.
    Step(2);
    EXPECT_TRUE(keyboard.IsAtRest());
}

TEST_F(DeviceTest, AGamepadRestsUntilItMovesBeyondNoise) {
    EXPECT_EQ(engine::Gamepad::current(), nullptr) << "not connected at start";
    engine::Gamepad& pad = input().gamepad();
    pad.setConnected(true);
    // A tiny deflection still counts as an update, but not as leaving rest. The two queries answer
    // different questions.
    pad.SetLeftStick({0.05f, -0.05f});
    Step();
    ASSERT_NE(engine::Gamepad::current(), nullptr);
    EXPECT_TRUE(pad.wasUpdatedThisFrame());
    EXPECT_TRUE(pad.IsAtRest()) << "a stick this close to the middle is noise";
    // Only y is out of range and is cut to 1. The pair is not scaled as a whole, so x stays 0.6
    // and the vector's length may exceed 1.
    pad.SetLeftStick({0.6f, 2.0f});
    Step();
    EXPECT_FALSE(pad.IsAtRest());
    EXPECT_EQ(pad.leftStick(), Vector2(0.6f, 1.0f)) << "clamped per axis";
    pad.SetLeftStick({0, 0});
    Step();
    EXPECT_TRUE(pad.IsAtRest());
}

TEST_F(DeviceTest, GamepadTriggersPressFromHalfWayAndDisconnectingLetsGo) {
    engine::Gamepad& pad = input().gamepad();
    pad.setConnected(true);
    // 0.4 lies below the half-way point and leaves the trigger button up; 0.7 in the next frame
    // crosses it and gives the press edge.
    pad.SetRightTrigger(0.4f);
    pad.SetButton(GamepadButton::South, true);
    Step();
    EXPECT_FALSE(pad.isPressed(GamepadButton::RightTrigger));
    EXPECT_TRUE(pad.wasPressedThisFrame(GamepadButton::South));
    pad.SetRightTrigger(0.7f);
    Step();
    EXPECT_TRUE(pad.wasPressedThisFrame(GamepadButton::RightTrigger));
    EXPECT_FLOAT_EQ(pad.rightTrigger(), 0.7f);

    // No frame runs between disconnecting and reconnecting. The current pad vanishes at once,
    // while the release of what was held shows up as an edge in the next frame, with the analog
    // value back at zero.
    pad.setConnected(false);
    EXPECT_EQ(engine::Gamepad::current(), nullptr);
    pad.setConnected(true);
    Step();
    EXPECT_FALSE(pad.isPressed(GamepadButton::South));
    EXPECT_TRUE(pad.wasReleasedThisFrame(GamepadButton::RightTrigger));
    EXPECT_FLOAT_EQ(pad.rightTrigger(), 0.0f);
}

TEST_F(DeviceTest, ATapIsSeenBeginningInOneFrameAndEndingInTheNext) {
    engine::Touchscreen& screen = input().touchscreen();
    // One call plays a whole touch over two frames. Beginning and end are kept apart so that a
    // game polling once per frame sees both, and the third frame has no touch left.
    screen.Tap(7, {10, 20});
    Step();
    ASSERT_EQ(screen.touchCount(), 1);
    EXPECT_EQ(screen.touches()[0].phase, engine::TouchPhase::Began);
    EXPECT_EQ(screen.touches()[0].position, Vector2(10, 20));
    Step();
    ASSERT_EQ(screen.touchCount(), 1);
    EXPECT_EQ(screen.touches()[0].phase, engine::TouchPhase::Ended);
    Step();
    EXPECT_EQ(screen.touchCount(), 0);
    EXPECT_TRUE(screen.IsAtRest());
}

TEST_F(DeviceTest, ADragMovesThenStandsStill) {
    engine::Touchscreen& screen = input().touchscreen();
    screen.BeginTouch(1, {0, 0});
    Step();
    screen.MoveTouch(1, {5, 0});
    Step();
    ASSERT_NE(screen.FindTouch(1), nullptr);
    EXPECT_EQ(screen.FindTouch(1)->phase, engine::TouchPhase::Moved);
    EXPECT_EQ(screen.FindTouch(1)->delta, Vector2(5, 0));
    // The finger is still down but got no move since the last frame, so the phase changes without
    // any call on the touch.
    Step();
    EXPECT_EQ(screen.FindTouch(1)->phase, engine::TouchPhase::Stationary);
    // An id that never began is not taken as a new touch; the move only leaves a warning.
    screen.MoveTouch(2, {1, 1});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "touch 2 moved but is not down"));
}

TEST_F(DeviceTest, MouseDeltaAndScrollCoverOneFrame) {
    engine::Mouse& mouse = input().mouse();
    mouse.SetPosition({100, 50});
    mouse.AddScroll({0, 1});
    // Scroll steps within a frame add up, 1 + 2 = 3, whereas a position replaces the one before.
    // The delta is measured from the previous frame's position, here the origin.
    mouse.AddScroll({0, 2});
    mouse.SetButton(engine::MouseButton::Left, true);
    Step();
    EXPECT_EQ(mouse.position(), Vector2(100, 50));
    EXPECT_EQ(mouse.delta(), Vector2(100, 50));
    EXPECT_EQ(mouse.scroll(), Vector2(0, 3));
    EXPECT_TRUE(mouse.wasPressedThisFrame(engine::MouseButton::Left));
    Step();
    EXPECT_EQ(mouse.delta(), Vector2(0, 0));
    EXPECT_EQ(mouse.scroll(), Vector2(0, 0));
    EXPECT_TRUE(mouse.isPressed(engine::MouseButton::Left));
}

// One row of the action table. The dead zone applies to the stick binding, and the name becomes
// part of the test's name.
struct ActionCase {
    const char* name;
    std::vector<Key> keys;
    Vector2 stick;
    float deadZone;
    Vector2 expected;
};
// gtest finds this overload through the argument's namespace and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class ActionTest : public DeviceTest, public ::testing::WithParamInterface<ActionCase> {};

// The pad is connected in every case, so a row with a zero stick tests a centred stick and not a
// missing device. The action is built after the step and reads the devices' current state when
// asked. With W held and the stick at 0.2, the keys have length 1 and win, giving (0, 1) and not a
// sum.
TEST_P(ActionTest, TheMostDeflectedBindingGivesTheValue) {
    const ActionCase& c = GetParam();
    for (Key k : c.keys) input().keyboard().SetKey(k, true);
    input().gamepad().setConnected(true);
    input().gamepad().SetLeftStick(c.stick);
    Step();
    engine::InputAction2D move;
    move.AddStick(engine::InputAction2D::Stick::Left, c.deadZone).AddKeys(engine::InputAction2D::WasdAndArrows());
    const Vector2 value = move.ReadValue();
    EXPECT_NEAR(value.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(value.y, c.expected.y, 1e-4f);
}

// W and D add up to (1, 1), whose length 1.414 is cut to 1, hence 0.7071 on each axis. W and S add
// up to zero. The lambda turns each name into a test suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionTest,
    ::testing::Values(ActionCase{"Nothing", {}, {0, 0}, 0, {0, 0}},
                      ActionCase{"DiagonalKeysAreCutToLengthOne", {Key::W, Key::D}, {0, 0}, 0, {0.7071f, 0.7071f}},
                      ActionCase{"ArrowsCountLikeLetters", {Key::UpArrow, Key::A}, {0, 0}, 0, {-0.7071f, 0.7071f}},
                      ActionCase{"OppositeKeysCancel", {Key::W, Key::S}, {0, 0}, 0, {0, 0}},
                      ActionCase{"StickAlone", {}, {0.3f, -0.4f}, 0, {0.3f, -0.4f}},
                      ActionCase{"KeysOutweighASmallStick", {Key::W}, {0.2f, 0}, 0, {0, 1}},
                      ActionCase{"DeadZoneSilencesTheStick", {}, {0.3f, 0}, 0.5f, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceTest, AnActionReadsNothingFromMissingDevices) {
    // W is pressed before the keyboard goes away, so the zero shows that a disconnected device
    // gives nothing, even for a key that was down. The gamepad is never connected here.
    input().keyboard().SetKey(Key::W, true);
    input().keyboard().setConnected(false);
    Step();
    engine::InputAction2D move;
    move.AddStick(engine::InputAction2D::Stick::Right).AddKeys(engine::InputAction2D::WasdAndArrows());
    EXPECT_EQ(move.ReadValue(), Vector2(0, 0));
    EXPECT_EQ(engine::Keyboard::current(), nullptr);
}

TEST(KeyNames, ParseByNameInAnyCaseWithAliases) {
    EXPECT_EQ(engine::ParseKey("w"), Key::W);
    EXPECT_EQ(engine::ParseKey("SPACE"), Key::Space);
    EXPECT_EQ(engine::ParseKey("Up"), Key::UpArrow);
    EXPECT_EQ(engine::ParseKey("7"), Key::Digit7);
    EXPECT_EQ(engine::ParseKey("F12"), Key::F12);
    EXPECT_EQ(engine::ParseKey("None"), std::nullopt);
    // A bare "Shift" names no single key and is turned down just like "None".
    EXPECT_EQ(engine::ParseKey("Shift"), std::nullopt);
    EXPECT_EQ(engine::KeyName(Key::LeftArrow), "LeftArrow");
}

}  // namespace
