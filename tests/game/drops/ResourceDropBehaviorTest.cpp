/*
 * Follows a resource drop from its throw through landing and picking to its return to the pool.
 * Ground and mesh must exist before a throw that is meant to land on them, because the landing
 * point is looked for on the mesh when the throw starts. Picks come either from a direct call or
 * from the automatic pick that starts after landing, and both may carry the drop through a flight
 * first. Random throws are made repeatable by seeding the shared generator right before them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Vector3.h"
#include "game/core/save/SaveController.h"
#include "game/core/utils/CoreExtensions.h"
#include "game/drops/DropLanding.h"
#include "tests/game/drops/DropsFixture.h"

using namespace Veltrane;
using engine::Vector3;

namespace {

using ResourceDropBehaviorTest = DropsFixture;

// Height is left out because the throw radius is measured on the ground plane, while a landed drop
// also carries a vertical offset.
float HorizontalDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST_F(ResourceDropBehaviorTest, ABuiltInThrowLandsOnTheMeshWithinTheThrowRadius) {
    // Ground only east of the tree: most random points around it miss the
    // mesh, and the throw tries again until one is on it. The mesh lies a
    // little above the ground's top, so the drop rests a little above it too.
    Ground({5.5f, 0, 0}, 10, 10);
    BuildMesh();
    engine::Transform* tree = Thrower({1.0f, 0, 0});
    // The end point is random, so one throw could pass by luck; eight give the retry loop more
    // chances to fail.
    for (int throwNumber = 0; throwNumber < 8; ++throwNumber) {
        SCOPED_TRACE(throwNumber);
        ResourceDropBehavior* drop = MakeDrop(CurrencyType::Wood, 0.05f);
        drop->Initialise(3)->SetDisableTime(ResourceDropBehavior::kDefaultDisableTime);
        drop->Throw(tree, tree->position() + Vector3(0, 1, 0), tree->position());
        EXPECT_TRUE(drop->IsFlying());
        Run(0.6f);
        EXPECT_FALSE(drop->IsFlying());
        const Vector3 landed = drop->transform()->position();
        EXPECT_GE(HorizontalDistance(landed, tree->position()), ResourceDropBehavior::kThrowMinDistance - 1e-4f);
        EXPECT_LE(HorizontalDistance(landed, tree->position()), ResourceDropBehavior::kThrowMaxDistance + 1e-4f);
        // The ground is 10 wide and centred on x = 5.5, so its west edge is at 5.5 - 5 = 0.5, just
        // half a unit west of the tree.
        EXPECT_GT(landed.x, 0.5f) << "on the ground, east of its edge";
        EXPECT_TRUE(OnMesh(landed));
        EXPECT_EQ(drop->DropAmount(), 3);
    }
}

TEST_F(ResourceDropBehaviorTest, WithoutGroundAThrowerAtHeightZeroUsesAllTwentyTriesAndTheLastPoint) {
    // No mesh at all: nothing is ever found, so the throw must not stop at the
    // first try just because the thrower stands at height 0.
    const Vector3 thrower(0, 0, 0);
    engine::Random::InitState(11);
    const Vector3 chosen = ResourceDropBehavior::ChooseBuiltInEnd(thrower, 0.25f);
    // Drawn straight after the choice, this value records how far the generator has moved on.
    const float nextDraw = engine::Random::Value();

    engine::Random::InitState(11);
    Vector3 last;
    // No early exit here: the loop uses up the draws of each try and keeps the last point, which
    // is the fallback the throw should return.
    for (int i = 0; i < DropLanding::kTries; ++i)
        last = CoreExtensions::AddToY(CoreExtensions::GetRandomPositionAroundObject(thrower, 1.0f, 1.2f), 0.25f);
    EXPECT_EQ(chosen, last);
    // Equal points alone would not prove the number of tries. The next draw matches only if both
    // sides used up the same amount of randomness.
    EXPECT_EQ(engine::Random::Value(), nextDraw) << "exactly twenty tries' draws";
}

TEST_F(ResourceDropBehaviorTest, ASecondThrowInFlightChangesNothing) {
    Ground({0, 0, 0}, 10, 10);
    BuildMesh();
    engine::Transform* tree = Thrower({0, 0, 0});
    ResourceDropBehavior* once = MakeDrop();
    engine::Random::InitState(3);
    once->Initialise(1)->Throw(tree, {0, 1, 0}, {0, 0, 0});
    Run(0.6f);

    ResourceDropBehavior* twice = MakeDrop();
    // The same seed as for the first drop gives both throws the same end point, so the final
    // positions can be compared exactly.
    engine::Random::InitState(3);
    twice->Initialise(1)->Throw(tree, {0, 1, 0}, {0, 0, 0});
    Step(3, kFrame);
    const Vector3 midway = twice->transform()->position();
    // The start differs a lot from the first throw, so a restart would show at once as a jump away
    // from the midway position.
    twice->Throw(tree, {4, 4, 4}, {0, 0, 0});
    EXPECT_EQ(twice->transform()->position(), midway);
    Run(0.6f);
    EXPECT_EQ(twice->transform()->position(), once->transform()->position());
}

TEST_F(ResourceDropBehaviorTest, APickDuringTheThrowStopsItThereAndFliesToThePickerThenUnloads) {
    Ground({0, 0, 0}, 10, 10);
    BuildMesh();
    FakePicker* picker = Picker({3, 0, 0});
    ResourceDropBehavior* drop = MakeDrop();
    int picked = 0;
    drop->ResourcePicked.Add([&] { ++picked; });
    drop->Initialise(2)->Throw(Thrower({0, 0, 0}), {0, 1, 0}, {0, 0, 0});
    Step(5, kFrame);
    const Vector3 stoppedAt = drop->transform()->position();

    drop->OnObjectPicked(picker, true);
    // The repeat must be ignored while the pick flight is still running; otherwise the event would
    // fire twice for one drop.
    drop->OnObjectPicked(picker, true);
    EXPECT_EQ(picked, 1);
    EXPECT_TRUE(drop->IsPicked());
    EXPECT_FALSE(drop->IsFlying());
    // The pick cancels the throw on the spot, and the flight to the picker begins from there
    // instead of from the landing point.
    EXPECT_EQ(drop->transform()->position(), stoppedAt);
    Run(0.1f);
    EXPECT_GT(drop->transform()->position().x, stoppedAt.x) << "on its way to the picker";
    EXPECT_TRUE(drop->gameObject()->activeSelf());
    Run(0.15f);
    EXPECT_FALSE(drop->gameObject()->activeSelf()) << "back in its pool";
}

TEST_F(ResourceDropBehaviorTest, APickerThatGoesAwayDuringThePickFlightStillSendsTheDropBack) {
    FakePicker* picker = Picker({3, 0, 0});
    ResourceDropBehavior* drop = MakeDrop();
    drop->Initialise(2);
    drop->OnObjectPicked(picker, true);
    Run(0.05f);
    // The destination vanishes after 0.05 s of the flight. The drop must still return to the pool,
    // or it would stay active in the world with nobody to take it.
    engine::Object::Destroy(picker->gameObject());
    Run(0.3f);
    EXPECT_FALSE(drop->gameObject()->activeSelf());
}

TEST_F(ResourceDropBehaviorTest, AutoPickWaitsAfterLandingFliesToThePickerAndARefusalLeavesItThere) {
    Ground({0, 0, 0}, 10, 10);
    BuildMesh();
    FakePicker* picker = Picker({3, 0, 2});
    ResourceDropBehavior* drop = MakeDrop();
    drop->Initialise(1)->ActivateAutoPick(0.5f, picker)->Throw(Thrower({0, 0, 0}), {0, 1, 0}, {0, 0, 0});
    Run(0.55f);
    const Vector3 landed = drop->transform()->position();
    // The total is now 0.95 s. The half second of waiting counts from the landing and not from the
    // throw, so the drop has not moved yet.
    Run(0.4f);
    EXPECT_EQ(drop->transform()->position(), landed) << "still waiting";
    EXPECT_EQ(picker->offers, 0);
    Run(0.4f);
    // The offer comes at the end of the flight, and the picker refuses it here. The drop then
    // stays active where it arrived, at the picker's x and z and at the flight height.
    EXPECT_EQ(picker->offers, 1);
    EXPECT_FALSE(drop->IsPicked());
    EXPECT_TRUE(drop->gameObject()->activeSelf());
    const Vector3 end = drop->transform()->position();
    EXPECT_NEAR(end.x, 3.0f, 1e-4f);
    EXPECT_NEAR(end.y, ResourceDropBehavior::kAutoPickFlightHeight, 1e-4f);
    EXPECT_NEAR(end.z, 2.0f, 1e-4f);

    picker->accepts = true;
    // A refusal is not final: the same drop can be offered again and picked once the picker
    // accepts.
    drop->PerformPick(picker);
    EXPECT_TRUE(drop->IsPicked());
}

TEST_F(ResourceDropBehaviorTest, BerriesGiveThreeEnergyOnlyWhenThatStaysBelowTheMaximum) {
    SaveController::Initialise(false);
    EnergySystemDatabase data("Energy");
    data.maxEnergyPoints = 100.0f;
    auto* energy = engine::GameObject::Create("Energy")->AddComponent<EnergyController>();
    energy->energySystemDatabase = &data;
    energy->Initialise();
    struct Case {
        CurrencyType kind;
        float before;
        float after;
    };
    // The gain of 3 is given only if the sum stays below 100: 96 + 3 = 99 counts, while 97 + 3 =
    // 100 gives nothing, not even a part. Wood at 50 has plenty of room and shows that the kind
    // matters too.
    const Case cases[] = {
        {CurrencyType::Berries, 96.0f, 99.0f},
        {CurrencyType::Berries, 97.0f, 97.0f},
        {CurrencyType::Berries, 99.0f, 99.0f},
        {CurrencyType::Wood, 50.0f, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        EnergyController::SetEnergyPoints(c.before);
        ResourceDropBehavior* drop = MakeDrop(c.kind);
        // A pick without a picker and without a flight finishes inside this call, so energy and
        // active state can be read at once.
        drop->Initialise(1)->OnObjectPicked(nullptr, false);
        EXPECT_EQ(EnergyController::EnergyPoints(), c.after);
        EXPECT_FALSE(drop->gameObject()->activeSelf());
    }
}

TEST_F(ResourceDropBehaviorTest, TheCollectorTakesALyingDropAwayAndAPickedOneIsNoLongerItsCase) {
    ResourceDropBehavior* lying = MakeDrop();
    // The time is set twice on purpose: the drop must still leave no entry behind in the
    // collector.
    lying->Initialise(1)->SetDisableTime(5.0f)->SetDisableTime(5.0f);
    ResourceDropBehavior* picked = MakeDrop();
    picked->Initialise(1)->SetDisableTime(5.0f)->OnObjectPicked(nullptr, false);
    // Eleven seconds leave room for more than two full periods of 5 s.
    Run(11.0f);
    EXPECT_FALSE(lying->gameObject()->activeSelf());
    // Zero covers both ways out: the lying drop was collected, and the picked one must not linger
    // in the count.
    EXPECT_EQ(WorldItemCollector::Count(), 0u);
}

}  // namespace
