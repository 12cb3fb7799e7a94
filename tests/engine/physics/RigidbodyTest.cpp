/*
 * Steps a simulated world by fixed 0.02 steps and compares the resulting positions, velocities and
 * sleep states with figures worked out by hand. Scene building and time stepping come from the
 * inherited fixture; the class here adds a gravity-free body and a ground slab, so that a test
 * sees just the effect it switches on. Four tests are driven by tables or loops of bodies, with
 * the expected numbers stored beside the inputs. Order matters throughout: a setter or force call
 * comes first, then a check of what changed at once, then a step and a check of what the step did.
 */
#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_tests {
namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vector3;

// The tests built on this class leave the mass at its default of 1 unless they set it, and several
// expected velocities depend on that.
class RigidbodyTest : public PhysicsTest {
protected:
    // A body with a unit box, free of gravity unless asked.
    Rigidbody* Body(Vector3 position, bool gravity = false) {
        engine::GameObject* o = Object("body", position);
        o->AddComponent<engine::BoxCollider>();
        auto* body = o->AddComponent<Rigidbody>();
        body->setUseGravity(gravity);
        return body;
    }
    // Ground whose top face is at y = 0.5.
    engine::BoxCollider* Ground() { return Box("ground", {0, 0, 0}, {20, 1, 20}); }
};

// One shape to drop. The expected height is the ground top plus the distance from the body's
// origin down to the lowest point of the shape: a sphere of radius 0.25 gives 0.5 + 0.25 = 0.75.
struct RestCase {
    const char* name;
    // Called before the Rigidbody is added, and free to add children, so the shape need not sit on
    // the object itself.
    std::function<void(engine::GameObject&)> addShape;
    float restingHeight;  // of the body's origin, on ground whose top is 0.5
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

class RestingTest : public RigidbodyTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestingTest, ABodyFallsOntoTheGroundAndComesToRest) {
    Ground();
    engine::GameObject* o = Object("faller", {0.3f, 4, -0.2f});
    GetParam().addShape(*o);
    // Gravity is not switched on here; the fall relies on a new Rigidbody having it on by default.
    auto* body = o->AddComponent<Rigidbody>();

    StepSeconds(0.5f);
    // Guards against a body that starts out resting or asleep: after half a second of free fall
    // the speed is near 4.9, well past the limit of 1.
    EXPECT_LT(body->velocity().y, -1.0f) << "still falling";
    StepSeconds(3.0f);
    const Vector3 p = o->transform()->position();
    EXPECT_NEAR(p.y, GetParam().restingHeight, 0.03f);
    EXPECT_NEAR(p.x, 0.3f, 0.01f) << "no drift sideways";
    EXPECT_NEAR(p.z, -0.2f, 0.01f);
    // Being slow is not enough. The body must also have been put to sleep by the simulation, since
    // nothing here calls Sleep.
    EXPECT_LT(body->velocity().magnitude(), 0.01f);
    EXPECT_TRUE(body->IsSleeping());

    // A force has to wake the sleeping body by itself. The rise asked for, 0.05, is larger than
    // the 0.03 tolerance on the resting height, so settling error cannot pass for a lift.
    body->AddForce({0, 300, 0});
    EXPECT_FALSE(body->IsSleeping());
    PhysicsStep(3);
    EXPECT_GT(o->transform()->position().y, GetParam().restingHeight + 0.05f);
}

// The last argument turns a case name into part of the test name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RestingTest,
    ::testing::Values(
        RestCase{"Box", [](engine::GameObject& o) { o.AddComponent<engine::BoxCollider>(); }, 1.0f},
        RestCase{"Sphere", [](engine::GameObject& o) { o.AddComponent<engine::SphereCollider>()->setRadius(0.25f); },
                 0.75f},
        RestCase{"Capsule", [](engine::GameObject& o) { o.AddComponent<engine::CapsuleCollider>(); }, 1.5f},
        RestCase{"ScaledChildBox",
                 [](engine::GameObject& o) {
                     // The collider sits on a child, scaled to a cube of side 2 and raised by 1.
                     // Its bottom is therefore 1 - 1 = 0 above the body's origin, which comes to
                     // rest level with the ground top at 0.5.
                     auto* child = engine::GameObject::Create("shape", o.transform());
                     child->transform()->setLocalScale({2, 2, 2});
                     child->transform()->setLocalPosition({0, 1, 0});
                     child->AddComponent<engine::BoxCollider>();
                 },
                 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// Velocity is updated before position in a step, so step n moves the body by n * 9.81 * 0.02 *
// 0.02. Fifty steps sum to 1275 such parts, about 5.003, where the exact curve would give 4.905;
// the tolerance of 0.001 tells the two apart.
TEST_F(RigidbodyTest, FreeFallFollowsGravityStepByStep) {
    Rigidbody* body = Body({0, 10, 0}, true);
    PhysicsStep(50);
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f);
    // Semi-implicit steps: the sum of 1..50 step velocities.
    EXPECT_NEAR(body->position().y, 10.0f - 9.81f * 0.02f * 0.02f * 1275.0f, 1e-3f);

    // Changing gravity in mid-fall must leave the speed already gained alone, so the body goes on
    // sinking at a constant rate.
    engine::Physics::setGravity({0, 0, 0});
    const Vector3 before = body->position();
    PhysicsStep();
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f) << "no gravity, no change of speed";
    EXPECT_LT(body->position().y, before.y);
}

// Force and Acceleration act over the next step, so they show nothing at once. Force gives 10 / 2
// * 0.02 = 0.1 and Acceleration, which ignores mass, 10 * 0.02 = 0.2. Impulse gives 10 / 2 = 5
// immediately and VelocityChange the full 10.
struct ForceCase {
    ForceMode mode;
    float atOnce;  // speed along x right after the call (mass 2, push 10)
    float afterOneStep;  // and after one step
};

void PrintTo(const ForceCase& c, std::ostream* os) { *os << static_cast<int>(c.mode); }

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, EachModeChangesTheVelocityAsItSays) {
    Rigidbody* body = Body({0, 0, 0});
    body->setMass(2);
    body->AddForce({10, 0, 0}, GetParam().mode);
    EXPECT_NEAR(body->velocity().x, GetParam().atOnce, 1e-5f);
    PhysicsStep();
    EXPECT_NEAR(body->velocity().x, GetParam().afterOneStep, 1e-5f);
    // The second step would double the first two results to 0.2 and 0.4 if the gathered force were
    // not cleared after use.
    PhysicsStep();
    EXPECT_NEAR(body->velocity().x, GetParam().afterOneStep, 1e-5f) << "a force lasts one step";
}

// No name function is passed, so GoogleTest numbers the cases from 0 in this order.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.0f, 0.1f},
                                           ForceCase{ForceMode::Acceleration, 0.0f, 0.2f},
                                           ForceCase{ForceMode::Impulse, 5.0f, 5.0f},
                                           ForceCase{ForceMode::VelocityChange, 10.0f, 10.0f}));

TEST_F(RigidbodyTest, DragSlowsABodyDownWithoutEverTurningItBack) {
    Rigidbody* slow = Body({0, 0, 0});
    Rigidbody* free = Body({0, 5, 0});
    Rigidbody* thick = Body({0, 10, 0});
    slow->setDrag(1);
    // Drag times step is 10000 * 0.02 = 200, so a plain factor of 1 - 200 would throw the body
    // backwards at a huge speed. The damping has to stay between 0 and 1 whatever the drag.
    thick->setDrag(10000);
    for (Rigidbody* b : {slow, free, thick}) b->setVelocity({10, 0, 0});
    PhysicsStep(50);
    EXPECT_NEAR(free->velocity().x, 10.0f, 1e-5f);
    // One second at drag 1 leaves roughly 10 / e, about 3.7. The wide bounds accept different
    // damping formulas.
    EXPECT_GT(slow->velocity().x, 2.0f);
    EXPECT_LT(slow->velocity().x, 5.0f);
    EXPECT_GE(thick->velocity().x, 0.0f);
    // A single undamped step would already cover 10 * 0.02 = 0.2, so the drag must act before the
    // position is advanced.
    EXPECT_LT(thick->position().x, 0.05f);
}

// Strength fades linearly to nothing at the radius: at distance 1 with radius 2 it is 4 * (1 -
// 1/2) = 2. A radius of 0 turns fading off. The upwards value lowers the centre, so 1 makes the
// direction (1, 1, 0), and 4 / sqrt(2) = 2.8284 goes to both axes.
struct ExplosionCase {
    const char* name;
    float radius;
    float upwards;
    Vector3 expected;  // velocity of a unit-mass body at (1, 0, 0), centre at the origin, force 4
};

void PrintTo(const ExplosionCase& c, std::ostream* os) { *os << c.name; }

class ExplosionTest : public RigidbodyTest, public ::testing::WithParamInterface<ExplosionCase> {};

TEST_P(ExplosionTest, PushesAwayFromTheCentreFadingWithDistance) {
    Rigidbody* body = Body({1, 0, 0});
    body->Sleep();
    body->AddExplosionForce(4, {0, 0, 0}, GetParam().radius, GetParam().upwards, ForceMode::Impulse);
    const Vector3 v = body->velocity();
    EXPECT_NEAR(v.x, GetParam().expected.x, 1e-4f);
    EXPECT_NEAR(v.y, GetParam().expected.y, 1e-4f);
    EXPECT_NEAR(v.z, GetParam().expected.z, 1e-4f);
    // A push that reaches the body wakes it, while one from beyond the radius must leave it
    // asleep.
    EXPECT_EQ(body->IsSleeping(), v.sqrMagnitude() == 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExplosionTest,
                         ::testing::Values(ExplosionCase{"NoRadiusIsFullStrength", 0, 0, {4, 0, 0}},
                                           ExplosionCase{"HalfWayOutIsHalfStrength", 2, 0, {2, 0, 0}},
                                           ExplosionCase{"BeyondTheRadiusIsNothing", 0.5f, 0, {0, 0, 0}},
                                           ExplosionCase{"UpwardsModifierLifts", 0, 1, {2.8284f, 2.8284f, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, KinematicBodiesIgnoreGravityAndForcesAndGoWhereTheyAreMoved) {
    Rigidbody* body = Body({0, 3, 0}, true);
    body->setIsKinematic(true);
    body->AddForce({0, 100, 0}, ForceMode::Impulse);
    PhysicsStep(10);
    EXPECT_EQ(body->position(), Vector3(0, 3, 0));
    EXPECT_EQ(body->velocity(), Vector3::zero());

    // The target is only stored here. Exact comparison works because the step places the body
    // there instead of integrating towards it.
    body->MovePosition({1, 2, 3});
    EXPECT_EQ(body->position(), Vector3(0, 3, 0)) << "moves at the next step";
    PhysicsStep();
    EXPECT_EQ(body->position(), Vector3(1, 2, 3));
}

TEST_F(RigidbodyTest, ASleepingBodyStaysUntilWoken) {
    Rigidbody* body = Body({0, 3, 0}, true);
    // Sleeping in mid-air with gravity on shows that the body is skipped altogether, not merely
    // held up by something.
    body->Sleep();
    PhysicsStep(10);
    EXPECT_EQ(body->position(), Vector3(0, 3, 0));
    body->WakeUp();
    PhysicsStep(5);
    EXPECT_LT(body->position().y, 3.0f);

    body->Sleep();
    body->setVelocity({1, 0, 0});
    EXPECT_FALSE(body->IsSleeping()) << "a new velocity wakes it";
}

TEST_F(RigidbodyTest, ConstraintsFreezeTheChosenAxes) {
    using C = engine::RigidbodyConstraints;
    Rigidbody* body = Body({0, 3, 0}, true);
    // Gravity pulls on the frozen y axis and the push has a z part, so both freezes are tested
    // against a real cause. The free x axis still moves 2 * 10 * 0.02 = 0.4.
    body->setConstraints(C::FreezePositionY | C::FreezePositionZ | C::FreezeRotation);
    body->AddForce({2, 0, 2}, ForceMode::VelocityChange);
    body->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    PhysicsStep(10);
    EXPECT_NEAR(body->position().y, 3.0f, 1e-6f);
    EXPECT_NEAR(body->position().z, 0.0f, 1e-6f);
    EXPECT_NEAR(body->position().x, 0.4f, 1e-4f);
    EXPECT_EQ(body->transform()->rotation(), engine::Quaternion::identity());

    body->setConstraints(C::None);
    body->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    PhysicsStep(10);
    // A spin of 5 radians per second for 0.2 seconds is about 57 degrees, far above the limit.
    EXPECT_GT(engine::Quaternion::Angle(body->transform()->rotation(), engine::Quaternion::identity()), 10.0f);
}

TEST_F(RigidbodyTest, ALayerThatIgnoresTheGroundFallsThroughIt) {
    engine::BoxCollider* ground = Ground();
    ground->gameObject()->setLayer(10);
    Rigidbody* body = Body({0, 2, 0}, true);
    body->gameObject()->setLayer(11);
    // Layers are set on both objects before the pair is ignored. Resting on the ground would leave
    // the body at y = 1, while 1.5 seconds of free fall takes it to about -9.
    engine::Physics::IgnoreLayerCollision(10, 11);
    StepSeconds(1.5f);
    EXPECT_LT(body->position().y, -3.0f);
}

TEST_F(RigidbodyTest, TriggersHoldNothingUp) {
    Box("zone", {0, 0, 0}, {20, 1, 20}, true);
    Rigidbody* body = Body({0, 2, 0}, true);
    StepSeconds(1.5f);
    EXPECT_LT(body->position().y, -3.0f);
}

TEST_F(RigidbodyTest, BrokenNumbersAreRefused) {
    Rigidbody* body = Body({0, 0, 0});
    body->setMass(-1);
    // Needs its own check in the setter, because a comparison such as mass <= 0 is false for NaN.
    body->setMass(std::nanf(""));
    EXPECT_EQ(body->mass(), 1.0f);
    body->AddForce({std::nanf(""), 0, 0}, ForceMode::Impulse);
    body->setVelocity({INFINITY, 0, 0});
    // Both the NaN impulse and the infinite velocity must be dropped whole, leaving the velocity
    // exactly zero.
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "non-finite"));
}

}  // namespace
}  // namespace physics_tests
