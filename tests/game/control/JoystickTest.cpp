/*
 * Exercises the on-screen joystick from finger to movement vector. Simulated touches are read on
 * the next step, when the joystick moves its background under the finger, drags the handle within
 * a radius and reports a deflection. With a main camera in the scene, that deflection becomes a
 * unit direction on the ground relative to the view. Other tests cover the dead zone, presses that
 * belong to a button in the world, and the hub switching the stick off and on.
 */
#include <string>

#include "engine/input/Touchscreen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/pages/WorldSpaceButton.h"
#include "tests/game/control/ControlFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Veltrane::Control;
using Veltrane::InputType;
using Veltrane::Joystick;

const engine::Color kIdle{1, 1, 1, 0.5f};
const engine::Color kHeld{1, 1, 1, 1};

// A joystick over the left half of a 1000 x 500 screen, its 200-pixel
// background resting at the centre of that half.
class JoystickTest : public ControlTest {
protected:
    static constexpr Vector2 kRest{250, 250};

    void SetUp() override {
        ControlTest::SetUp();
        Control::Initialise(InputType::UIJoystick, nullptr);
        canvas = MakeCanvas("UIGame");
        // Centre (250, 250) and size 500 by 500 cover x and y from 0 to 500, the area in which a
        // press can grab the stick.
        joystick = MakeRect<Joystick>("Joystick", canvas->transform(), 250, 250, 500, 500);
        joystick->gameObject()->AddComponent<engine::Image>()->setColor({1, 1, 1, 0});
        // Half of the 200-pixel background is the radius, so 100 pixels of drag make a full
        // deflection of 1; the expected numbers in the tests rest on this.
        background = Child("Background", joystick->transform(), 200);
        handle = Child("Handle", background->transform(), 80);
        joystick->backgroundImage = background;
        joystick->handleImage = handle;
        joystick->backgroundDisableColor = kIdle;
        joystick->handleDisableColor = kIdle;
        // Runs once the images and idle colours are assigned, so the joystick starts from a
        // complete set of parts.
        joystick->Initialise(canvas);
    }

    engine::Image* Child(const std::string& name, engine::Transform* parent, float size) {
        engine::GameObject* o = engine::GameObject::Create(name, parent);
        auto* rect = engine::RectTransform::Of(*o);
        rect->setSizeDelta({size, size});
        return o->AddComponent<engine::Image>();
    }

    engine::Camera* AddMainCamera() {
        engine::GameObject* o = engine::GameObject::Create("Main Camera");
        o->setTag("MainCamera");
        // Looking down at the ground, turned a quarter to the right.
        o->transform()->setPosition({0, 10, 0});
        o->transform()->setRotation(engine::Quaternion::Euler(45, 90, 0));
        auto* camera = o->AddComponent<engine::Camera>();
        // Matches the 1000 by 500 screen, so rays through screen points line up with what the
        // camera sees.
        camera->setAspect(2.0f);
        return camera;
    }

    engine::Touchscreen& touches() { return engine::InputSystem::Current().touchscreen(); }
    Vector2 BackgroundCentre() const {
        return engine::RectTransform::Of(*background->gameObject())->worldRect().center();
    }
    Vector2 HandleOffset() const { return engine::RectTransform::Of(*handle->gameObject())->anchoredPosition(); }

    engine::Canvas* canvas = nullptr;
    Joystick* joystick = nullptr;
    engine::Image* background = nullptr;
    engine::Image* handle = nullptr;
};

TEST_F(JoystickTest, AFingerMovesTheStickUnderItAndDragsTheHandleWithinTheRadius) {
    ASSERT_EQ(Control::CurrentControl(), joystick);
    EXPECT_EQ(Joystick::Instance(), joystick);
    EXPECT_EQ(BackgroundCentre(), kRest);
    int started = 0;
    joystick->OnMovementInputActivated().Add([&] { ++started; });

    // The press lands 50 pixels right of and 50 below the resting centre, so the background has to
    // move to end up under it.
    touches().BeginTouch(1, {300, 200});
    Step();
    EXPECT_TRUE(joystick->IsActive());
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(BackgroundCentre().x, 300, 1e-3f) << "the background comes under the finger";
    EXPECT_NEAR(BackgroundCentre().y, 200, 1e-3f);
    EXPECT_EQ(background->color(), kHeld);
    EXPECT_TRUE(joystick->IsMovementInputNonZero());

    touches().MoveTouch(1, {330, 200});  // 0.3 of the radius to the right
    Step();
    EXPECT_NEAR(joystick->Input().x, 0.3f, 1e-4f);
    EXPECT_NEAR(joystick->MovementInput().magnitude(), 0.3f, 1e-4f) << "without a camera, the raw deflection";
    EXPECT_NEAR(HandleOffset().x, 30, 1e-3f);

    // The offset (300, -400) is 500 pixels long; scaled to the unit circle it is (0.6, -0.8),
    // which puts the handle at (60, -80).
    touches().MoveTouch(1, {300 + 300, 200 - 400});  // far outside, down and right
    Step();
    EXPECT_NEAR(joystick->Input().magnitude(), 1.0f, 1e-4f) << "kept on the unit circle";
    EXPECT_NEAR(joystick->Input().x, 0.6f, 1e-4f);
    EXPECT_NEAR(joystick->Input().y, -0.8f, 1e-4f);
    EXPECT_NEAR(HandleOffset().x, 60, 1e-3f);
    EXPECT_NEAR(HandleOffset().y, -80, 1e-3f);

    touches().EndTouch(1);
    Step();
    EXPECT_FALSE(joystick->IsActive());
    EXPECT_FALSE(joystick->IsMovementInputNonZero());
    EXPECT_EQ(joystick->Input(), Vector3(0, 0, 0));
    EXPECT_EQ(BackgroundCentre(), kRest) << "back where it rests";
    EXPECT_EQ(HandleOffset(), Vector2(0, 0));
    EXPECT_EQ(background->color(), kIdle);
}

TEST_F(JoystickTest, WithAMainCameraTheStickGivesAUnitDirectionAroundTheCamera) {
    AddMainCamera();
    struct Case {
        Vector2 finger;  // relative to the press
        Vector3 expected;
    };
    // The camera faces +x: up on the stick is +x, right is -z.
    const Case cases[] = {
        {{0, 30}, {1, 0, 0}},
        {{30, 0}, {0, 0, -1}},
        {{-60, -60}, {-0.70710678f, 0, 0.70710678f}},
        {{0, 0}, {0, 0, 0}},
    };
    // Every row presses afresh and lifts at the end, so no deflection carries over. A 30-pixel
    // drag is a deflection of 0.3, yet the expected length is 1: with a camera the strength is
    // dropped and the direction kept.
    for (const Case& c : cases) {
        touches().BeginTouch(2, {200, 300});
        Step();
        touches().MoveTouch(2, Vector2{200, 300} + c.finger);
        Step();
        const Vector3 got = joystick->MovementInput();
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f) << c.finger.x << ", " << c.finger.y;
        EXPECT_NEAR(got.y, 0.0f, 1e-6f);
        EXPECT_NEAR(got.z, c.expected.z, 1e-4f) << c.finger.x << ", " << c.finger.y;
        touches().EndTouch(2);
        Step();
    }
}

TEST_F(JoystickTest, InsideTheDeadZoneTheInputIsZeroWhileTheStickStillCountsAsHeld) {
    // At 15 pixels the deflection is 0.15, inside the zone, and reads as zero. At 25 pixels it
    // reads 0.25 unchanged, not rescaled from the edge of the zone.
    joystick->deadZone = 0.2f;
    touches().BeginTouch(1, {250, 250});
    Step();
    touches().MoveTouch(1, {265, 250});
    Step();
    EXPECT_EQ(joystick->Input(), Vector3(0, 0, 0));
    EXPECT_TRUE(joystick->IsMovementInputNonZero());
    touches().MoveTouch(1, {275, 250});
    Step();
    EXPECT_NEAR(joystick->Input().x, 0.25f, 1e-4f);
}

TEST_F(JoystickTest, APressThatStartsOnAWorldSpaceButtonNeitherMovesNorDragsTheStick) {
    engine::Camera* camera = AddMainCamera();
    const Vector2 point{150, 350};
    const Vector3 along = camera->ScreenPointToRayDirection(point);
    engine::GameObject* sign = engine::GameObject::Create("Build Button");
    // Placed 8 units along the ray through the chosen point, so a press there hits the box. The
    // same point also lies within the joystick's area, which makes the two compete for the press.
    sign->transform()->setPosition(camera->ScreenPointToRayOrigin(point) + along * 8.0f);
    sign->AddComponent<engine::BoxCollider>()->setSize({2, 2, 2});
    auto* button = sign->AddComponent<Veltrane::WorldSpaceButton>();
    int clicks = 0;
    button->AddOnClickListener([&] { ++clicks; });

    touches().BeginTouch(1, point);
    Step();
    // Had the stick taken the press, this 60-pixel drag would show as a deflection; the whole
    // press stays with the button until the finger lifts.
    touches().MoveTouch(1, point + Vector2{60, 0});
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(joystick->IsActive());
    EXPECT_EQ(BackgroundCentre(), kRest);
    EXPECT_EQ(joystick->Input(), Vector3(0, 0, 0));
    touches().EndTouch(1);
    Step();

    touches().BeginTouch(1, {300, 100});  // off the button, the stick works again
    Step();
    EXPECT_TRUE(joystick->IsActive());
    EXPECT_EQ(clicks, 1);
}

TEST_F(JoystickTest, ScreensSwitchTheStickOffAndOnThroughTheHub) {
    touches().BeginTouch(1, {250, 250});
    Step();
    touches().MoveTouch(1, {300, 250});
    Step();
    ASSERT_TRUE(joystick->IsActive());

    // The finger is still down and half a radius out when movement is switched off, so the input
    // must be cleared here without waiting for the finger to lift.
    Control::DisableMovementControl();
    EXPECT_FALSE(joystick->gameObject()->activeSelf());
    EXPECT_FALSE(joystick->IsMovementControlActive());
    EXPECT_FALSE(joystick->IsMovementInputNonZero());
    EXPECT_EQ(joystick->Input(), Vector3(0, 0, 0));
    // The first finger lifts while the stick is off; a new finger must then be able to take hold
    // once it is back on.
    touches().EndTouch(1);
    Step();

    Control::EnableMovementControl();
    EXPECT_TRUE(joystick->gameObject()->activeSelf());
    touches().BeginTouch(3, {250, 250});
    Step();
    EXPECT_TRUE(joystick->IsActive());
}

TEST_F(JoystickTest, HiddenVisualsStayInvisibleWhileTheStickIsUsed) {
    joystick->HideVisuals();
    EXPECT_EQ(background->color().a, 0.0f);
    touches().BeginTouch(1, {250, 250});
    Step();
    EXPECT_EQ(background->color().a, 0.0f);
    EXPECT_EQ(handle->color().a, 0.0f);
    // The finger is still down at this point, and the alpha of 1 matches the held colour, not the
    // idle 0.5.
    joystick->ShowVisuals();
    EXPECT_EQ(background->color().a, 1.0f);
}

// Uses no fixture, so it creates its own engine and resets the static hub both before and after,
// leaving nothing for the next test. The keyboard type is set before the component is added,
// because the joystick decides on being added whether to switch its object off.
TEST(JoystickWakeTest, WithAnotherInputTypeTheSticksObjectStaysInactive) {
    engine::LogCapture quiet;
    engine::Engine engine;
    Control::Reset();
    Control::Initialise(InputType::Keyboard, nullptr);
    engine::GameObject* object = engine::GameObject::Create("Joystick");
    object->AddComponent<Joystick>();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(Control::CurrentControl(), nullptr);
    Control::Reset();
}

}  // namespace
