/*
 * Walks the player through small built worlds and checks speed, turning, ledges and steps against
 * numbers worked out by hand. A test picks an input source, loads a world, sets the input and lets
 * whole frames run, then reads the position, the speed and the log. Upgrade stages are filled in
 * before loading, because the player takes its speed and acceleration from them. The parameterised
 * tests run one walk over several input devices and one ledge over several heights and speeds.
 */
#include <cmath>

#include "content/worlds/elements/PlateauBuilder.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/upgrades/GlobalUpgradesEventsHandler.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using engine::Key;
using engine::Vector2;
using engine::Vector3;
using testing_support::PlayerFixture;

// Distance covered in `seconds` from standing, speeding up at `acceleration`
// until `speed` is reached.
float DistanceFromRest(float speed, float acceleration, float seconds) {
    // Time needed to reach full speed. With speed 5 and acceleration 20 it is 0.25 s, so one
    // second covers 5 * 1 - 0.5 * 5 * 0.25 = 4.375, while 0.1 s stays in the first case and covers
    // 0.1.
    const float speedingUp = speed / acceleration;
    if (seconds <= speedingUp) return 0.5f * acceleration * seconds * seconds;
    return speed * seconds - 0.5f * speed * speedingUp;
}

struct Walk {
    const char* name;
    bool gamepad;
    // Read only for keyboard rows; the stick rows fill it with a placeholder, as keyboard rows
    // leave `stick` empty.
    Key key;
    Vector2 stick;
    Vector3 direction;
    // Length of the input vector, 1 for a key. It scales the target speed and then the step again.
    float inputLength;
};

class WalkTest : public PlayerFixture, public testing::WithParamInterface<Walk> {};

TEST_P(WalkTest, CoversTheDistanceOfItsSpeedAndAcceleration) {
    const Walk& c = GetParam();
    if (c.gamepad)
        UseGamepad();
    else
        UseKeyboard();
    LoadWorld();
    const Vector3 start = PlayerPosition();

    if (c.gamepad)
        gamepad().SetLeftStick(c.stick);
    else
        keyboard().SetKey(c.key, true);
    // The source reads its device in the frame after the change.
    Frames(1);
    // Measuring starts here, one frame in, while the expected distance runs over all 61 frames
    // from rest; the tiny first step disappears in the 0.1 tolerance.
    const Vector3 firstFrame = PlayerPosition();
    EXPECT_NEAR(Player().Speed(), kAcceleration * kFrame, 1e-4f) << "from standing, by the acceleration";
    Frames(60);

    // For the stick at 0.6 the speed settles at 0.6 of kSpeed and the step is multiplied by 0.6
    // once more, so the steady pace is 0.36 of the full one.
    const float targetSpeed = kSpeed * c.inputLength;
    EXPECT_NEAR(Player().Speed(), targetSpeed, 1e-4f);
    const Vector3 moved = PlayerPosition() - firstFrame;
    // The step is the input times the speed, and the speed follows the
    // input's length too: half a stick walks at a quarter of the pace.
    EXPECT_NEAR(moved.magnitude(), c.inputLength * DistanceFromRest(targetSpeed, kAcceleration, 61 * kFrame), 0.1f);
    // Both vectors have length 1, so the dot product is the cosine of the angle between them;
    // 0.999 allows about 2.5 degrees.
    EXPECT_GT(Vector3::Dot(moved.normalized(), c.direction), 0.999f) << "along the input";
    EXPECT_NEAR(PlayerPosition().y, start.y, 0.05f) << "on the ground";
    EXPECT_TRUE(Veltrane::PlayerBehavior::IsRunning());

    if (c.gamepad)
        gamepad().SetLeftStick({0, 0});
    else
        keyboard().SetKey(c.key, false);
    Frames(3);
    EXPECT_FALSE(Veltrane::PlayerBehavior::IsRunning());
    // LogIndex gives -1 when no line matches, so 0 or more means the line was written.
    EXPECT_GE(LogIndex("[PlayerBehavior]: the player stands at"), 0);
}

INSTANTIATE_TEST_SUITE_P(Sources, WalkTest,
                         testing::Values(Walk{"KeyboardNorth", false, Key::W, {}, {0, 0, 1}, 1.0f},
                                         Walk{"KeyboardEast", false, Key::D, {}, {1, 0, 0}, 1.0f},
                                         Walk{"StickSouth", true, Key::W, {0, -1}, {0, 0, -1}, 1.0f},
                                         Walk{"StickHalfWest", true, Key::W, {-0.6f, 0}, {-1, 0, 0}, 0.6f}),
                         [](const testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

TEST_F(PlayerFixture, TurnsAFixedShareOfTheWayTowardsTheInputEachFrame) {
    testing_support::ScriptedControl* control = UseScripted();
    LoadWorld();
    const engine::Quaternion facingNorth = Player().transform()->rotation();
    // The turn is measured from north, so the quarter turn to the east below is a full 90 degrees.
    ASSERT_GT(Player().transform()->forward().z, 0.999f);

    control->input = {1, 0, 0};
    control->nonZero = true;
    Frames(1);
    const float firstTurn = engine::Quaternion::Angle(facingNorth, Player().transform()->rotation());
    // A fifth of 90 degrees is 18, and the bounds of 10 and 30 leave room around it.
    EXPECT_GT(firstTurn, 10.0f);
    EXPECT_LT(firstTurn, 30.0f) << "a fifth of the way, not all of it";
    // With a fifth of the remaining angle taken per frame, 0.8 to the power of 31 leaves about 0.1
    // degree of the 90.
    Frames(30);
    EXPECT_GT(Player().transform()->forward().x, 0.999f) << "facing east";
}

TEST_F(PlayerFixture, InputBelowTheThresholdOrWithMovementOffDoesNotMove) {
    testing_support::ScriptedControl* control = UseScripted();
    LoadWorld();
    const Vector3 start = PlayerPosition();

    // A squared length of 0.02 counts as none, although the source reports input.
    control->input = {0.1414f, 0, 0};
    control->nonZero = true;
    Frames(30);
    EXPECT_EQ(PlayerPosition(), start);
    EXPECT_FALSE(Veltrane::PlayerBehavior::IsRunning());

    // Full input from here on, so only the movement flag can hold the player back.
    control->input = {1, 0, 0};
    Player().IsMovementEnabled = false;
    Frames(30);
    EXPECT_EQ(PlayerPosition(), start);

    Player().IsMovementEnabled = true;
    // The vector still has length 1; the source's own answer decides before the vector counts.
    control->nonZero = false;
    Frames(30);
    EXPECT_EQ(PlayerPosition(), start) << "the source says there is no input";
}

TEST_F(PlayerFixture, ABoughtSpeedStageTakesEffectAtOnce) {
    // Stage 0 repeats the fixture's values, so the purchase of stage 1 is the one change. It needs
    // 8 / 40 = 0.2 s to reach full speed.
    speedUpgrade.upgrades = {{kSpeed, kAcceleration}, {8.0f, 40.0f}};
    UseKeyboard();
    LoadWorld();
    EXPECT_EQ(Player().MaxSpeed(), kSpeed);

    // The stage is moved first, since the event tells the player to read the upgrade again.
    speedUpgrade.SetUpgradeIndex(1);
    Veltrane::GlobalUpgradesEventsHandler::InvokeOnUpgraded(Veltrane::GlobalUpgradeType::MovementSpeed, &speedUpgrade);
    EXPECT_EQ(Player().MaxSpeed(), 8.0f);
    EXPECT_EQ(Player().Acceleration(), 40.0f);
    keyboard().SetKey(Key::W, true);
    Frames(31);
    EXPECT_NEAR(Player().Speed(), 8.0f, 1e-4f);
}

// Steps onto a plateau whose north edge drops `height` to the ground.
struct Ledge {
    const char* name;
    float height;
    float speed;
    // Whether the drop is high enough to start a fall; a low step is simply walked down.
    bool falls;
};

class LedgeTest : public PlayerFixture, public testing::WithParamInterface<Ledge> {};

TEST_P(LedgeTest, WalkingOffThePlateauDropsThePlayerToTheGroundOnlyWhenItIsHighEnough) {
    const Ledge& c = GetParam();
    // Four times the usual acceleration brings the player to the row's speed within the short way
    // to the edge.
    speedUpgrade.upgrades = {{c.speed, kAcceleration * 4}};
    testing_support::ScriptedControl* control = UseScripted();
    // The plateau's centre at z = 2 plus half of its depth of 4.
    constexpr float kNorthEdge = 4.0f;
    LoadWorld([&](content::WorldBuilder& world) {
        content::PlateauBuilder::Build(world, {0.0f, c.height, 2.0f}, {6.0f, 4.0f},
                                       content::PlateauBuilder::Steps::None);
    });
    PlaceAt({0.0f, c.height, 2.0f});
    ASSERT_NEAR(PlayerPosition().y, c.height, 0.2f) << "on the plateau";

    control->input = {0, 0, 1};
    control->nonZero = true;
    bool fell = false;
    float fallStart = 0;
    // Stops in the first falling frame to catch its time and place. The low step never falls and
    // uses all 240 frames, which also carry it over the edge.
    for (int frame = 0; frame < 240 && !fell; ++frame) {
        Frames(1);
        if (Player().IsFalling()) {
            fell = true;
            fallStart = engine::Time::time();
        }
    }
    EXPECT_EQ(fell, c.falls);
    if (c.falls) {
        EXPECT_FALSE(Player().IsMovementEnabled) << "no walking while falling";
        // The fall begins before the edge is crossed, so the way forward is part of the fall
        // itself.
        EXPECT_LT(PlayerPosition().z, kNorthEdge) << "it stood on the plateau";
        ASSERT_TRUE(StepUntil([&] { return !Player().IsFalling(); }, 120)) << "never landed";
        // Just over a unit forward and the height down, at a third more than
        // the walking speed.
        const float distance = std::sqrt(1.0f + c.height * c.height);
        EXPECT_NEAR(engine::Time::time() - fallStart, distance / c.speed / 1.5f, 0.1f);
        EXPECT_TRUE(Player().IsMovementEnabled);
        EXPECT_GE(LogIndex("[PlayerBehavior]: the player drops down a ledge"), 0);
    }
    // The input is still held, so after landing the player walks on, clear of the edge.
    Frames(30);
    EXPECT_GT(PlayerPosition().z, kNorthEdge) << "beyond the edge";
    EXPECT_NEAR(PlayerPosition().y, 0.0f, 0.2f) << "on the ground below";
}

// At 12 units per second the fall lasts less than the 0.1 s before the height
// follows: the height lands at once instead of tweening over a negative time.
INSTANTIATE_TEST_SUITE_P(Heights, LedgeTest,
                         testing::Values(Ledge{"OneUnit", 1.0f, 5.0f, true},
                                         Ledge{"OneUnitAtHighSpeed", 1.0f, 12.0f, true},
                                         Ledge{"LowStep", 0.4f, 5.0f, false}),
                         [](const testing::TestParamInfo<Ledge>& info) { return std::string(info.param.name); });

TEST_F(PlayerFixture, StepsLeadUpOntoThePlateau) {
    UseKeyboard();
    LoadWorld([](content::WorldBuilder& world) {
        // Centred at z = 6 with a depth of 4, the top reaches from z = 4 to z = 8. Hence z > 5 is
        // up on it and z > 9 is past it.
        content::PlateauBuilder::Build(world, {0.0f, 1.0f, 6.0f}, {6.0f, 4.0f});
    });
    keyboard().SetKey(Key::W, true);
    ASSERT_TRUE(StepUntil([] { return PlayerPosition().z > 5.0f; }, 300)) << "stopped at " << PlayerPosition().z;
    EXPECT_NEAR(PlayerPosition().y, 1.0f, 0.2f) << "up on the plateau";
    ASSERT_TRUE(StepUntil([] { return PlayerPosition().z > 9.0f; }, 300)) << "stopped at " << PlayerPosition().z;
    EXPECT_NEAR(PlayerPosition().y, 0.0f, 0.2f) << "down on the other side";
    // The way down on the far side is a ledge drop, not a walk down steps.
    EXPECT_GE(LogIndex("[PlayerBehavior]: the player drops down a ledge"), 0);
}

}  // namespace
