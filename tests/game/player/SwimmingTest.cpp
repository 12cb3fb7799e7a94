/*
 * Drives a simulated player over a small pond and checks the swimming rules: when swimming starts
 * and ends, how its energy meter drains and refills, when an empty meter kills, and how deep the
 * body sinks near the shore. Each test picks an input source, loads the pond and then moves the
 * player; the player's water detector decides the state that the meter, the speed and the graphics
 * follow. The detector pointer is set only by LoadPond, so that call must come before any use of
 * it.
 */
#include "content/worlds/elements/PondBuilder.h"
#include "game/player/PlayerWaterDetector.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using engine::Vector3;
using testing_support::PlayerFixture;

// A 6 x 6 pond east of the spawn point, ringed by 1.5 of shore; its water
// ends to the north at z = 5.
constexpr Vector3 kPond{8.0f, 0.0f, 2.0f};
constexpr Vector3 kOpenWater = kPond;
constexpr float kWaterNorthEdge = 5.0f;
constexpr Vector3 kDryLand{-6.0f, 0.0f, 2.0f};

class SwimmingTest : public PlayerFixture {
protected:
    // Fetches the detector from the player after the world is loaded. The fatal assertion leaves
    // only this helper, not the calling test.
    void LoadPond() {
        LoadWorld([](content::WorldBuilder& world) { content::PondBuilder::Build(world, kPond, {6.0f, 6.0f}, 1.5f); });
        detector = Player().waterDetector.get();
        ASSERT_NE(detector, nullptr);
    }
    float SwimmingEnergy() const { return Player().SwimmingEnergy()->CurrentHealth(); }

    Veltrane::PlayerWaterDetector* detector = nullptr;
};

TEST_F(SwimmingTest, OpenWaterStartsSwimmingWhichSpendsEnergyAndHalvesTheSpeed) {
    testing_support::ScriptedControl* control = UseScripted();
    LoadPond();
    std::vector<bool> swimmingEvents;
    // The handler captures a local vector by reference, so it is valid only while this test body
    // runs. It is added before the player enters the water so that the first change is recorded
    // too.
    detector->IsPlayerSwimming.Add([&](bool swimming) { swimmingEvents.push_back(swimming); });
    EXPECT_FALSE(Player().IsSwimming());

    PlaceAt(kOpenWater, 1);
    EXPECT_TRUE(detector->IsOnWater());
    EXPECT_TRUE(Player().IsSwimming()) << "no probe point is on the shore";
    const float atStart = SwimmingEnergy();
    RunSeconds(1.0f);
    // The expected loss is one second's share of a meter of 100. The tolerance of 0.2 leaves room
    // for the drain of a frame at either end.
    EXPECT_NEAR(SwimmingEnergy(), atStart - 100.0f / kSwimmingSeconds, 0.2f) << "a full meter lasts the stage's time";
    EXPECT_TRUE(Player().SwimmingEnergy()->ShowOnChange) << "the swimming meter shows while swimming";
    EXPECT_FALSE(Player().Health()->ShowOnChange);

    control->input = {1, 0, 0};
    control->nonZero = true;
    Frames(30);
    EXPECT_NEAR(Player().Speed(), kSpeed * 0.5f, 1e-4f);
    control->nonZero = false;

    PlaceAt(kDryLand, 1);
    EXPECT_FALSE(Player().IsSwimming());
    EXPECT_EQ(swimmingEvents, (std::vector<bool>{true, false}));
    const float onLeaving = SwimmingEnergy();
    RunSeconds(1.0f);
    // Recovery runs at 100 / 3, about 33.3 a second, and the min caps the expectation at a full
    // meter, which one second on land can reach when little was spent.
    EXPECT_NEAR(SwimmingEnergy(), std::min(100.0f, onLeaving + 100.0f / 3.0f), 0.6f) << "a full meter in 3 s on land";
    EXPECT_TRUE(Player().Health()->ShowOnChange);
}

TEST_F(SwimmingTest, AHalfMeterRecoversInOneAndAHalfSecondsOnLandButNotInTheWater) {
    UseScripted();
    LoadPond();
    PlaceAt(kOpenWater);
    Veltrane::HealthBehavior& meter = *Player().SwimmingEnergy();
    // Subtracting everything above 50 leaves exactly half a meter, whatever was drained before.
    meter.Subtract(meter.CurrentHealth() - 50.0f);
    const float inWater = meter.CurrentHealth();
    RunSeconds(0.5f);
    EXPECT_LT(meter.CurrentHealth(), inWater);

    PlaceAt(kDryLand, 0);
    meter.Subtract(meter.CurrentHealth() - 50.0f);
    // From 50, at about 33.3 a second, 1.4 s brings the meter to roughly 96.7, and the further
    // 0.15 s passes the 1.5 s mark. The exact comparison with 100 also shows that recovery stops
    // at the full value.
    RunSeconds(1.4f);
    EXPECT_LT(meter.CurrentHealth(), 100.0f);
    RunSeconds(0.15f);
    EXPECT_EQ(meter.CurrentHealth(), 100.0f);
}

TEST_F(SwimmingTest, AnEmptyMeterDrownsThePlayer) {
    // A single stage of 2 s makes the meter drain at 50 a second, so about 5 is left after 1.9 s
    // and the next 0.2 s takes it past empty.
    swimmingUpgrade.upgrades = {{2.0f}};
    UseScripted();
    LoadPond();
    PlaceAt(kOpenWater, 1);
    ASSERT_TRUE(Player().IsSwimming());

    RunSeconds(1.9f);
    EXPECT_FALSE(Player().IsDead());
    EXPECT_GT(Player().SwimmingEnergy()->CurrentHealth(), 0.0f);
    RunSeconds(0.2f);
    EXPECT_TRUE(Player().IsDead());
    EXPECT_EQ(Player().Health()->CurrentHealth(), 0.0f) << "the whole of its health at once";
    EXPECT_GE(LogIndex("[PlayerBehavior]: the player drowned"), 0);
}

TEST_F(SwimmingTest, NearTheShoreThePlayerWadesSunkByTheShareOfProbesOverWater) {
    UseScripted();
    LoadPond();
    ASSERT_EQ(detector->Points().size(), 3u);
    PlaceAt(kOpenWater);
    ASSERT_TRUE(Player().IsSwimming());

    std::vector<float> multipliers;
    // Subscribed once the player is already in open water, so the list holds only the changes
    // caused by the two moves below.
    detector->OnSwimmingMultiplierChanged.Add([&](float value) { multipliers.push_back(value); });
    // The probe ahead (north-east) is over the shore, the two behind over water.
    PlaceAt({kPond.x, 0.0f, kWaterNorthEdge - 0.22f});
    EXPECT_TRUE(detector->IsOnWater());
    EXPECT_FALSE(Player().IsSwimming());
    EXPECT_FLOAT_EQ(detector->SubmersionMultiplier(), 2.0f / 3.0f);
    EXPECT_EQ(multipliers, (std::vector<float>{2.0f / 3.0f})) << "raised once, on the change";
    const Veltrane::PlayerGraphics* graphics = Player().PlayerGraphics();
    // The graphics take their depth from the same share of probes, passed through their own curve,
    // so the test evaluates that curve instead of fixing a depth.
    EXPECT_FLOAT_EQ(graphics->SubmersionTarget(), graphics->nearShoreSubmersionCurve.Evaluate(2.0f / 3.0f));
    EXPECT_LT(graphics->SubmersionTarget(), 0.0f) << "the body sinks";

    PlaceAt(kDryLand);
    EXPECT_FALSE(detector->IsOnWater());
    EXPECT_EQ(detector->SubmersionMultiplier(), 0.0f);
    EXPECT_EQ(multipliers, (std::vector<float>{2.0f / 3.0f, 0.0f}));
}

TEST_F(SwimmingTest, WalkingIntoThePondFromTheShoreStartsSwimming) {
    UseKeyboard();
    LoadPond();
    // The pond's water spans z = -1 to 5 and its shore reaches to z = -2.5, so this start lies
    // just outside the shore and the player has to cross it heading north.
    PlaceAt({kPond.x, 0.0f, -3.0f});
    EXPECT_FALSE(Player().IsSwimming());
    keyboard().SetKey(engine::Key::W, true);
    EXPECT_TRUE(StepUntil([&] { return Player().IsSwimming(); }, 120)) << "stopped at " << PlayerPosition().z;
    EXPECT_GT(PlayerPosition().z, -1.0f) << "in the water";
}

}  // namespace
