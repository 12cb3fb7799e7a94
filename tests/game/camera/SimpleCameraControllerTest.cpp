/*
 * Drives the follow camera frame by frame with simulated mouse and touch input and checks where it
 * rests, how it follows and when a drag may turn it. A test gives the camera its player, sets the
 * input and then runs frames, since input takes effect only when the engine steps. Mouse and touch
 * differ over the interface: any element blocks the start of a mouse drag, but only one tagged
 * "UI" blocks a touch.
 */
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/math/Maths.h"
#include "engine/math/Quaternion.h"
#include "game/camera/SimpleCameraController.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;
// Away from the origin, so a camera that forgot to add the player's position would miss the
// expected place.
constexpr Vector3 kPlayerAt{3.0f, 0.0f, 7.0f};

// A camera with the default settings, a player to follow and, on an overlay
// canvas, one element tagged "UI" (left) and one without the tag (right).
class SimpleCameraControllerTest : public UiTest {
protected:
    // The camera is left without its player; each test that needs one assigns it, which leaves the
    // case without a player open to be tested too.
    void SetUp() override {
        UiTest::SetUp();
        player = engine::GameObject::Create("Player")->transform();
        player->setPosition(kPlayerAt);
        camera = engine::GameObject::Create("Main Camera")->AddComponent<SimpleCameraController>();
        engine::Canvas* canvas = MakeCanvas("Overlay");
        MakeRect("Tagged", canvas->transform(), 100, 250, 150, 150)->gameObject()->setTag("UI");
        MakeRect("Untagged", canvas->transform(), 900, 250, 150, 150);
    }
    // The controller's shared state is reset while the engine still stands, so that nothing is
    // carried into the next test.
    void TearDown() override {
        SimpleCameraController::Reset();
        UiTest::TearDown();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Step(kFrame);
    }
    engine::Mouse& mouse() { return engine::InputSystem::Current().mouse(); }
    engine::Touchscreen& touchscreen() { return engine::InputSystem::Current().touchscreen(); }
    // A finger that goes down at `from` and moves by `by` over a few frames.
    void Swipe(Vector2 from, Vector2 by) {
        touchscreen().BeginTouch(1, from);
        Frames(1);
        for (int i = 1; i <= 4; ++i) {
            touchscreen().MoveTouch(1, from + by * (static_cast<float>(i) / 4.0f));
            Frames(1);
        }
        touchscreen().EndTouch(1);
        Frames(1);
    }

    engine::Transform* player = nullptr;
    SimpleCameraController* camera = nullptr;
};

// At the default pitch of 20 degrees and distance of 5, the height is 5 · sin 20° + 2, about 3.71,
// and the depth is -5 · cos 20°, about -4.70. The view is aimed at a point 1.5 above the player.
TEST_F(SimpleCameraControllerTest, RestsBehindAndAboveThePlayerLookingOverItsHead) {
    camera->player = player;
    // Five seconds of frames, enough for the smoothed movement to settle within the tolerance.
    Frames(300);
    const float pitch = 20.0f * engine::Maths::Deg2Rad;
    const Vector3 expected = kPlayerAt + Vector3{0.0f, 5.0f * std::sin(pitch) + 2.0f, -5.0f * std::cos(pitch)};
    EXPECT_LT(Vector3::Distance(camera->transform()->position(), expected), 1e-3f)
        << "(0, 3.71, -4.70) from the player";
    const Vector3 towardsHead = (kPlayerAt + Vector3{0, 1.5f, 0} - expected).normalized();
    EXPECT_GT(Vector3::Dot(camera->transform()->forward(), towardsHead), 0.9999f);
}

// The player jumps 4 units. The first frame may cover less than 1 of them, and two seconds later
// the camera must have caught up to within 0.01.
TEST_F(SimpleCameraControllerTest, FollowsSmoothlyRatherThanJumping) {
    camera->player = player;
    Frames(300);
    const Vector3 rest = camera->transform()->position();
    player->setPosition(kPlayerAt + Vector3{4, 0, 0});
    Frames(1);
    const float firstStep = camera->transform()->position().x - rest.x;
    EXPECT_GT(firstStep, 0.0f);
    EXPECT_LT(firstStep, 1.0f);
    Frames(120);
    EXPECT_NEAR(camera->transform()->position().x - rest.x, 4.0f, 1e-2f);
}

// The press and the move would start and turn a drag if a player were set, so an unchanged yaw
// shows that the input was not used.
TEST_F(SimpleCameraControllerTest, WithoutAPlayerItReadsNoInputAndStaysPut) {
    camera->transform()->setPosition({1, 2, 3});
    mouse().SetPosition({500, 100});
    mouse().SetButton(engine::MouseButton::Left, true);
    Frames(1);
    mouse().SetPosition({700, 400});
    Frames(5);
    EXPECT_EQ(camera->transform()->position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(camera->yaw, 0.0f);
    EXPECT_FALSE(camera->IsDragging());
}

// The turn is 0.2 degrees per pixel. Yaw may grow past 360, while pitch is held between 10 and 45.
TEST_F(SimpleCameraControllerTest, AMouseDragTurnsItAndThePitchIsClampedInTheSameFrame) {
    camera->player = player;
    mouse().SetPosition({500, 400});
    mouse().SetButton(engine::MouseButton::Left, true);
    Frames(1);
    ASSERT_TRUE(camera->IsDragging());
    // 2000 pixels right is 400 degrees of yaw, and down lifts the pitch past
    // its top.
    mouse().SetPosition({2500, 100});
    // The mouse falls 300 pixels, which would raise the pitch from 20 to 80, so it stops at 45.
    // The 400 pixels up that follow would take it to -35, so it stops at 10.
    Frames(1);
    EXPECT_FLOAT_EQ(camera->yaw, 400.0f) << "not wrapped";
    EXPECT_FLOAT_EQ(camera->pitch, 45.0f);
    mouse().SetPosition({2500, 500});
    Frames(1);
    EXPECT_FLOAT_EQ(camera->pitch, 10.0f) << "and at the bottom";

    // Over an interface element the running drag goes on.
    mouse().SetPosition({2400, 500});
    // Two positions are set before one frame, and the whole way from 2500 to 900 counts: 1600
    // pixels are 320 degrees, which leaves a yaw of 80. The interface is tested only when a drag
    // starts, so ending over an element does not stop it.
    mouse().SetPosition({900, 250});
    Frames(1);
    EXPECT_FLOAT_EQ(camera->yaw, 400.0f - 1600.0f * 0.2f);
    mouse().SetButton(engine::MouseButton::Left, false);
    Frames(1);
    EXPECT_FALSE(camera->IsDragging());
}

// A press that begins over the interface is not lost: it becomes a drag once the pointer is off
// the element. A drag area, when set, limits where a drag may start.
TEST_F(SimpleCameraControllerTest, AMouseDragStartsOnlyAwayFromTheInterfaceAndInsideTheDragArea) {
    camera->player = player;
    // Over the untagged element: the mouse path tests every interface hit.
    mouse().SetPosition({900, 250});
    mouse().SetButton(engine::MouseButton::Left, true);
    Frames(1);
    mouse().SetPosition({880, 250});
    Frames(1);
    EXPECT_FALSE(camera->IsDragging());
    EXPECT_EQ(camera->yaw, 0.0f);
    // Held on past the element, the press starts the drag where it leaves it.
    mouse().SetPosition({600, 250});
    Frames(1);
    EXPECT_TRUE(camera->IsDragging());
    // The move from 880 to 600 would be 56 degrees, but the frame that starts a drag does not turn
    // the camera.
    EXPECT_EQ(camera->yaw, 0.0f);
    mouse().SetButton(engine::MouseButton::Left, false);
    Frames(1);

    // The last press lands on the drag area itself and has to start a drag, so this canvas must
    // not count as an interface hit.
    engine::Canvas* canvas = MakeCanvas("Drag Canvas", nullptr, false);
    camera->dragArea =
        engine::RectTransform::Of(*MakeRect("Drag Area", canvas->transform(), 500, 100, 200, 100)->gameObject());
    mouse().SetPosition({500, 400});
    mouse().SetButton(engine::MouseButton::Left, true);
    Frames(1);
    EXPECT_FALSE(camera->IsDragging()) << "outside the drag area";
    mouse().SetButton(engine::MouseButton::Left, false);
    Frames(1);
    mouse().SetPosition({500, 100});
    mouse().SetButton(engine::MouseButton::Left, true);
    Frames(1);
    EXPECT_TRUE(camera->IsDragging()) << "inside it";
}

// One place to touch and whether a swipe from there should turn the camera. The name becomes part
// of the test's name, so it has to be unique and free of spaces.
struct TouchCase {
    const char* name;
    Vector2 from;
    bool turns;
};

class CameraTouchTest : public SimpleCameraControllerTest, public testing::WithParamInterface<TouchCase> {};

TEST_P(CameraTouchTest, ATouchTurnsItUnlessItIsOverAnElementTaggedUI) {
    const TouchCase& c = GetParam();
    camera->player = player;
    // Straight up stays over the element it started on.
    Swipe(c.from, {0, 40});
    if (c.turns) {
        // Forty pixels up lower the pitch by 8 degrees to 12, still above the bottom limit of 10,
        // so the clamp cannot hide a wrong amount.
        EXPECT_FLOAT_EQ(camera->pitch, 20.0f - 40.0f * 0.2f);
    } else {
        EXPECT_FLOAT_EQ(camera->pitch, 20.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, CameraTouchTest,
                         testing::Values(TouchCase{"OverTaggedElement", {100, 230}, false},
                                         TouchCase{"OverUntaggedElement", {900, 230}, true},
                                         TouchCase{"OverTheWorld", {500, 230}, true}),
                         [](const testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

}  // namespace
