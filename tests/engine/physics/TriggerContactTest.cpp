/*
 * Moves a sphere in and out of a trigger box and compares the text lines that recorder components
 * write when a contact begins, stays or ends. A test changes the scene, runs physics steps and
 * then calls Reports, which hands over the lines gathered since the previous call, so a bare call
 * serves to discard earlier ones. Lines come in pairs, one for each side, with the collider
 * created first leading. Several tests act from inside a handler through the recorder's hook, to
 * pin down what happens to reports still waiting at that moment.
 */
#include <stdexcept>

#include "engine/core/Layers.h"

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_tests {
namespace {

using engine::Vector3;
using Lines = std::vector<std::string>;

// The zone spans -1 to 1 on each axis, and the walker of radius 0.5 waits at x = 5, well clear of
// it.
class TriggerContactTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Created before the walker, which is why zone lines lead in the expected pairs.
        zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
        walker = Sphere("walker", {5, 0, 0}, 0.5f);
    }
    // Moves the transform directly, so nothing is reported until a physics step compares the new
    // positions.
    void Enter() { walker->transform()->setPosition({0, 0, 0}); }
    void Leave() { walker->transform()->setPosition({5, 0, 0}); }

    // These point at components living in the scene and are set afresh by SetUp. A test that
    // destroys the walker must not use its pointer afterwards.
    engine::BoxCollider* zone = nullptr;
    engine::SphereCollider* walker = nullptr;
};

TEST_F(TriggerContactTest, BeginStayAndEndReachBothSidesWithTheOtherCollider) {
    PhysicsStep();
    EXPECT_EQ(Reports(), Lines{});

    Enter();
    PhysicsStep();
    EXPECT_EQ(Reports(), (Lines{"zone begin walker", "walker begin zone"}));
    EXPECT_EQ(zone->GetComponent<TriggerRecorder>()->lastOther, walker);
    EXPECT_EQ(walker->GetComponent<TriggerRecorder>()->lastOther, zone);

    PhysicsStep(2);
    // Two steps give two full rounds of stay lines, so reporting is per physics step.
    EXPECT_EQ(Reports(), (Lines{"zone stay walker", "walker stay zone", "zone stay walker", "walker stay zone"}));

    Leave();
    PhysicsStep();
    EXPECT_EQ(Reports(), (Lines{"zone end walker", "walker end zone"}));
    PhysicsStep();
    EXPECT_EQ(Reports(), Lines{});
    // The ended pair must also leave the world's contact list, or it would linger there after its
    // last report.
    EXPECT_EQ(engine::PhysicsWorld::Current().triggerContactCount(), 0u);
}

TEST_F(TriggerContactTest, EveryEnabledComponentOfTheObjectIsToldAndNoDisabledOne) {
    Lines second;
    // Both extra recorders write to the same list, so the single line expected below proves that
    // the enabled one was told and the disabled one was not.
    auto* off = walker->gameObject()->AddComponent<TriggerRecorder>(&second);
    off->setEnabled(false);
    walker->gameObject()->AddComponent<TriggerRecorder>(&second);
    Enter();
    PhysicsStep();
    EXPECT_EQ(second, Lines{"walker begin zone"});
}

TEST_F(TriggerContactTest, NoPhysicsStepInAFrameMeansNoReports) {
    Enter();
    // One frame of 0.005 is shorter than the 0.02 physics step, so the overlap exists but has not
    // been looked at yet.
    Step(1, 0.005f);
    EXPECT_EQ(Reports(), Lines{});
    Step(3, 0.005f);  // the step falls due in the fourth frame
    EXPECT_EQ(Reports(), (Lines{"zone begin walker", "walker begin zone"}));
}

TEST_F(TriggerContactTest, TheLayerMatrixKeepsIgnoredLayersApart) {
    walker->gameObject()->setLayer(8);
    zone->gameObject()->setLayer(9);
    engine::Physics::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the matrix is symmetric, and ignoring a pair leaves a
    // layer's contact with itself alone.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(8, 8));
    Enter();
    PhysicsStep(2);
    EXPECT_EQ(Reports(), Lines{});

    // The walker has been inside for two steps by now. Lifting the ban makes the contact count as
    // new, so it begins instead of stays.
    engine::Physics::IgnoreLayerCollision(9, 8, false);
    PhysicsStep();
    EXPECT_EQ(Reports(), (Lines{"zone begin walker", "walker begin zone"}));
}

TEST_F(TriggerContactTest, LayerNamesWorkAndUnknownNamesAreRefused) {
    engine::Layers::Define(8, "Character");
    engine::Layers::Define(9, "Zone");
    engine::Physics::IgnoreLayerCollision("Character", "Zone");
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(8, 9));
    // An unknown name must end in a logged error and not fall back to some layer number.
    engine::Physics::IgnoreLayerCollision("Character", "Nowhere");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no layer named 'Nowhere'"));
    // Layer numbers are range checked too; 40 lies beyond the last valid index, 31.
    engine::Physics::IgnoreLayerCollision(40, 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "layers go from 0 to 31"));
}

// One way of switching a collider off and on again. Both functions receive the same collider, so
// whatever the first one sets up, the second can find through it.
struct SwitchCase {
    const char* name;
    bool switchZone;  // else the walker
    std::function<void(engine::Collider&)> off;
    std::function<void(engine::Collider&)> on;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SwitchInsideTest : public TriggerContactTest, public ::testing::WithParamInterface<SwitchCase> {};

// Being switched off drops a contact silently: neither stay nor end is reported. Once back on, the
// pair starts over with begin although nothing has moved.
TEST_P(SwitchInsideTest, SwitchingOffInsideEndsNothingAndSwitchingOnBeginsAgain) {
    const SwitchCase& c = GetParam();
    // The cast gives both branches the type Collider; the conditional operator cannot reconcile a
    // box and a sphere by itself. The result is still a reference to the original collider.
    engine::Collider& target = c.switchZone ? static_cast<engine::Collider&>(*zone) : *walker;
    Enter();
    PhysicsStep(2);
    // Throws away the begin and stay lines, so the next check sees only what follows the switch.
    Reports();

    c.off(target);
    PhysicsStep(3);
    EXPECT_EQ(Reports(), Lines{}) << "no end while switched off";

    c.on(target);
    PhysicsStep();
    EXPECT_EQ(Reports(), (Lines{"zone begin walker", "walker begin zone"}));
    PhysicsStep();
    EXPECT_EQ(Reports(), (Lines{"zone stay walker", "walker stay zone"}));
}

// Gives the collider's object a parent on the first call and returns that same parent on later
// ones, so switching on reaches the object that was switched off. The holder is placed where the
// walker stands, at the origin by then, which keeps the walker inside the zone after it is
// attached.
engine::GameObject* ParentOf(engine::Collider& c) {
    engine::Transform* t = c.transform();
    if (t->parent() == nullptr) {
        engine::GameObject* parent = engine::GameObject::Create("holder");
        parent->transform()->setPosition(t->position());
        t->SetParent(parent->transform());
    }
    return t->parent()->gameObject();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SwitchInsideTest,
    ::testing::Values(SwitchCase{"DisableWalkerCollider", false, [](engine::Collider& c) { c.setEnabled(false); },
                                 [](engine::Collider& c) { c.setEnabled(true); }},
                      SwitchCase{"DeactivateWalker", false,
                                 [](engine::Collider& c) { c.gameObject()->SetActive(false); },
                                 [](engine::Collider& c) { c.gameObject()->SetActive(true); }},
                      SwitchCase{"DeactivateWalkersParent", false,
                                 [](engine::Collider& c) { ParentOf(c)->SetActive(false); },
                                 [](engine::Collider& c) { ParentOf(c)->SetActive(true); }},
                      SwitchCase{"DisableZoneCollider", true, [](engine::Collider& c) { c.setEnabled(false); },
                                 [](engine::Collider& c) { c.setEnabled(true); }},
                      SwitchCase{"DeactivateZone", true, [](engine::Collider& c) { c.gameObject()->SetActive(false); },
                                 [](engine::Collider& c) { c.gameObject()->SetActive(true); }},
                      SwitchCase{"OffAndOnBetweenSteps", false,
                                 [](engine::Collider& c) {
                                     // Ends disabled after an extra off and on, so repeated
                                     // switching between two steps must come to the same as a
                                     // single switch off.
                                     c.setEnabled(false);
                                     c.setEnabled(true);
                                     c.setEnabled(false);
                                 },
                                 [](engine::Collider& c) { c.setEnabled(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerContactTest, AnOffAndOnBetweenStepsStillCountsAsANewContact) {
    Enter();
    PhysicsStep();
    Reports();
    // At both steps the walker is enabled and inside, so comparing those two moments alone would
    // yield stay. The switch itself has to be remembered for begin to come out.
    walker->setEnabled(false);
    walker->setEnabled(true);
    PhysicsStep();
    EXPECT_EQ(Reports(), (Lines{"zone begin walker", "walker begin zone"}));
}

TEST_F(TriggerContactTest, DestroyingInsideEndsNothing) {
    Enter();
    PhysicsStep();
    Reports();
    // Destroy waits for the end of the frame, and the physics step of that frame runs earlier. One
    // more round of stay lines therefore appears, and after it silence without an end.
    engine::Object::Destroy(walker->gameObject());
    PhysicsStep();
    EXPECT_EQ(Reports(), (Lines{"zone stay walker", "walker stay zone"})) << "alive until the frame ends";
    PhysicsStep(2);
    EXPECT_EQ(Reports(), Lines{});
    EXPECT_EQ(engine::PhysicsWorld::Current().triggerContactCount(), 0u);
}

TEST_F(TriggerContactTest, SwitchingOffDuringTheReportsDropsWhatIsQueuedForIt) {
    engine::SphereCollider* second = Sphere("second", {5, 0, 0}, 0.5f);
    // The hook runs while the begin lines for the second sphere are still queued. Switching that
    // sphere off must cancel both of them, while the walker, whose pair is half delivered, still
    // gets its line.
    zone->GetComponent<TriggerRecorder>()->hook = [&](const std::string& phase, engine::Collider& other) {
        if (phase == "begin" && &other == walker) second->gameObject()->SetActive(false);
    };
    Enter();
    second->transform()->setPosition({0, 0, 0});
    PhysicsStep();
    EXPECT_EQ(Reports(), (Lines{"zone begin walker", "walker begin zone"}));

    zone->GetComponent<TriggerRecorder>()->hook = nullptr;
    // The cancelled contact was never announced, so it comes as begin now, next to the walker's
    // stay.
    second->gameObject()->SetActive(true);
    PhysicsStep();
    EXPECT_EQ(Reports(), (Lines{"zone stay walker", "walker stay zone", "zone begin second", "second begin zone"}));
}

TEST_F(TriggerContactTest, OffAndOnAgainDuringTheReportsBeginsAgainAtTheNextStep) {
    engine::SphereCollider* second = Sphere("second", {0, 0, 0}, 0.5f);
    zone->GetComponent<TriggerRecorder>()->hook = [&](const std::string& phase, engine::Collider& other) {
        if (phase != "begin" || &other != walker) return;
        // The sphere is enabled again before its queued lines are reached, yet they are dropped
        // all the same. Checking only the enabled flag at delivery would let them through.
        second->setEnabled(false);
        second->setEnabled(true);
    };
    Enter();
    PhysicsStep();
    EXPECT_EQ(Reports(), (Lines{"zone begin walker", "walker begin zone"}));
    zone->GetComponent<TriggerRecorder>()->hook = nullptr;
    PhysicsStep();
    EXPECT_EQ(Reports(), (Lines{"zone stay walker", "walker stay zone", "zone begin second", "second begin zone"}));
}

TEST_F(TriggerContactTest, DestroyingTheOtherSideInAHandlerIsSafe) {
    zone->GetComponent<TriggerRecorder>()->hook = [&](const std::string&, engine::Collider& other) {
        // The walker is gone before its own side is told, so its begin line is missing, and the
        // second step adds neither stay nor end.
        engine::Object::DestroyImmediate(other.gameObject());
    };
    Enter();
    PhysicsStep(2);
    EXPECT_EQ(Reports(), Lines{"zone begin walker"});
}

TEST_F(TriggerContactTest, ReportsComeEndsFirstThenInCreationOrder) {
    // Created after the walker, so in their shared contact the walker's line comes first.
    engine::BoxCollider* far = Box("far", {20, 0, 0}, {2, 2, 2}, true);
    // Created in this order but lying right to left, so position order differs.
    Sphere("c1", {1.4f, 0, 0}, 0.5f);
    // The spheres overlap one another and the walker as well, but none of them is a trigger, so
    // only their contacts with the zone are reported.
    Sphere("c2", {0.7f, 0, 0}, 0.5f);
    Sphere("c3", {0.0f, 0, 0}, 0.5f);
    Enter();
    PhysicsStep();
    EXPECT_EQ(Reports(),
              (Lines{"zone begin walker", "walker begin zone", "zone begin c1", "c1 begin zone", "zone begin c2",
                     "c2 begin zone", "zone begin c3", "c3 begin zone"}));
    walker->transform()->setPosition(far->transform()->position());
    PhysicsStep();
    const Lines lines = Reports();
    // Protects the index arithmetic below; with too few lines, size() - 2 would wrap around or
    // pick the wrong entry.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "zone end walker");
    EXPECT_EQ(lines[1], "walker end zone");
    EXPECT_EQ(lines[2], "zone stay c1");
    // Ends come first whatever their age. The rest follows the creation order of the pair's
    // earlier member, so the zone's stays precede the walker's new contact with far.
    EXPECT_EQ(lines[lines.size() - 2], "walker begin far");
    EXPECT_EQ(lines.back(), "far begin walker");
}

TEST_F(TriggerContactTest, CollidersOfOneObjectOrOneBodyNeverTouch) {
    // A second volume on the zone object itself.
    zone->gameObject()->AddComponent<engine::SphereCollider>();
    // A body whose child carries a sensor overlapping the body's own collider.
    engine::GameObject* body = Object("body", {10, 0, 0});
    body->AddComponent<engine::BoxCollider>();
    // Kinematic, so gravity does not pull the body away from x = 10 before the walker arrives.
    body->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
    body->AddComponent<TriggerRecorder>(&reports);
    engine::GameObject* sensor = engine::GameObject::Create("sensor", body->transform());
    sensor->AddComponent<engine::SphereCollider>()->setIsTrigger(true);
    sensor->AddComponent<TriggerRecorder>(&reports);
    PhysicsStep(2);
    EXPECT_EQ(Reports(), Lines{});

    walker->transform()->setPosition({10, 0, 0});
    PhysicsStep();
    // The body has a recorder too but stays silent: its own box is solid, and the contact of its
    // child sensor is not passed up to it.
    EXPECT_EQ(Reports(), (Lines{"walker begin sensor", "sensor begin walker"}));
}

TEST_F(TriggerContactTest, TwoTriggersTouchEachOther) {
    walker->setIsTrigger(true);
    Enter();
    PhysicsStep();
    EXPECT_EQ(Reports(), (Lines{"zone begin walker", "walker begin zone"}));
}

TEST_F(TriggerContactTest, AFailingHandlerIsLoggedAndTheOtherSideIsStillTold) {
    // The recorder notes its line before calling the hook, so the zone's line is present even
    // though the handler throws. The exception must not stop the walker's turn.
    zone->GetComponent<TriggerRecorder>()->hook = [](const std::string&, engine::Collider&) {
        throw std::runtime_error("broken zone");
    };
    Enter();
    PhysicsStep();
    EXPECT_EQ(Reports(), (Lines{"zone begin walker", "walker begin zone"}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "broken zone"));
}

TEST_F(TriggerContactTest, EqualRunsGiveEqualReports) {
    auto run = [&] {
        Lines all;
        // Starts at x = 3 to 8 and moves 40 * 0.25 = 10 to the left, so all six spheres enter and
        // leave the zone. The highest, at y = 1.5 with radius 0.6, still reaches down to 0.9,
        // below the zone's top at 1.
        for (int i = 0; i < 6; ++i) Sphere("s" + std::to_string(i), {3.0f + i, 0.3f * i, 0}, 0.6f);
        for (int frame = 0; frame < 40; ++frame) {
            for (engine::Collider* c : engine::PhysicsWorld::Current().Colliders())
                if (c->gameObject()->name()[0] == 's')
                    c->transform()->setPosition(c->transform()->position() + Vector3(-0.25f, 0, 0));
            PhysicsStep();
            for (std::string& line : Reports()) all.push_back(std::move(line));
        }
        return all;
    };
    const Lines first = run();
    // Rebuilds the world by hand, because spheres left over from the first run would add lines to
    // the second. GoogleTest's own TearDown then matches this SetUp.
    TearDown();
    SetUp();
    EXPECT_EQ(run(), first);
    // Two empty lists would be equal as well, so this makes sure that something was compared.
    EXPECT_FALSE(first.empty());
}

}  // namespace
}  // namespace physics_tests
