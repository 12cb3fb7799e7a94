/*
 * Checks what the physics queries answer: rays, sphere casts, overlaps, closest points and bounds,
 * against distances and normals worked out by hand. Most scenes are a few named colliders, so that
 * a result can be compared as a list of names, which checks its order as well. Hits on single
 * shapes and overlaps between pairs of shapes run as tables of cases. The pair cases work on bare
 * shapes and need no world.
 */
#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_tests {
namespace {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;

class QueryTest : public PhysicsTest {
protected:
    std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const RaycastHit& h : hits) out.push_back(h.collider->gameObject()->name());
        return out;
    }
    std::vector<std::string> Names(const std::vector<engine::Collider*>& colliders) {
        std::vector<std::string> out;
        for (const engine::Collider* c : colliders) out.push_back(c->gameObject()->name());
        return out;
    }
    // Starts at the origin and runs along +z, so a box 1 deep at z 3 is hit at a distance of 2.5.
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(QueryTest, RayHitsComeNearestFirstAndMasksChooseTheLayers) {
    // The boxes are made out of order on purpose: with creation order nine, three, six, only
    // sorting by distance gives the expected list.
    Box("nine", {0, 0, 9}, {1, 1, 1})->gameObject()->setLayer(8);
    Box("three", {0, 0, 3}, {1, 1, 1})->gameObject()->setLayer(9);
    Box("six", {0, 0, 6}, {1, 1, 1})->gameObject()->setLayer(8);
    Box("hidden", {0, 0, 1}, {1, 1, 1})->gameObject()->setLayer(2);  // Ignore Raycast

    // With no mask given, the box on layer 2 is left out although it is the nearest. Asking for
    // AllLayers further down brings it back.
    const std::vector<RaycastHit> all = Physics::RaycastAll(forward);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"three", "six", "nine"}));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NEAR(all[0].distance, 2.5f, 1e-5f);
    EXPECT_NEAR(all[1].distance, 5.5f, 1e-5f);
    EXPECT_NEAR(all[2].distance, 8.5f, 1e-5f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "three");
    EXPECT_EQ(hit.point, Vector3(0, 0, 2.5f));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    EXPECT_EQ(hit.transform(), hit.collider->transform());

    EXPECT_EQ(Names(Physics::RaycastAll(forward, Physics::Infinity, 1u << 8)),
              (std::vector<std::string>{"six", "nine"}));
    // A reach of 4 takes in the face at 2.5 but not the next one at 5.5.
    EXPECT_EQ(Names(Physics::RaycastAll(forward, 4.0f)), std::vector<std::string>{"three"});
    EXPECT_EQ(Names(Physics::RaycastAll(forward, Physics::Infinity, Physics::AllLayers)),
              (std::vector<std::string>{"hidden", "three", "six", "nine"}));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, -1)));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 0))) << "no direction, no hit";
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 7))) << "directions need not be unit";
}

TEST_F(QueryTest, TriggersAreHitAsTheQueryOrTheGlobalSwitchSays) {
    Box("zone", {0, 0, 3}, {1, 1, 1}, true);
    EXPECT_TRUE(Physics::Raycast(forward));
    EXPECT_FALSE(Physics::Raycast(forward, Physics::Infinity, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    // The switch decides for queries that do not say how to treat triggers. One that passes
    // Collide or Ignore gets what it asks for, as the last line shows.
    Physics::setQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast(forward));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 3}, 1));
    EXPECT_TRUE(Physics::Raycast(forward, Physics::Infinity, Physics::AllLayers, QueryTriggerInteraction::Collide));
}

// One ray against one collider, with the distance and the normal the hit should have. The builder
// takes a QueryTest because HitShapeTest is declared further down; the cases cast to it to reach
// the helpers it makes public.
struct HitCase {
    const char* name;
    std::function<void(QueryTest&)> build;
    Ray ray;
    float distance;
    Vector3 normal;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class HitShapeTest : public QueryTest, public ::testing::WithParamInterface<HitCase> {
public:
    using QueryTest::Box;
    using QueryTest::Object;
    using QueryTest::Sphere;
};

// Checks the hit from the world's query first, then asks the collider itself, which must give the
// same distance. A reach 0.01 shorter than the expected distance has to miss.
TEST_P(HitShapeTest, TheHitLiesOnTheSurfaceWithItsNormal) {
    GetParam().build(*this);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(GetParam().ray, hit));
    EXPECT_NEAR(hit.distance, GetParam().distance, 1e-4f);
    // The length of the difference covers all three components with one tolerance.
    EXPECT_NEAR((hit.normal - GetParam().normal).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(hit.collider->ClosestPoint(hit.point).x, hit.point.x, 1e-4f) << "the point is on the volume";

    RaycastHit single;
    EXPECT_TRUE(hit.collider->Raycast(GetParam().ray, single, 100));
    EXPECT_NEAR(single.distance, hit.distance, 1e-6f);
    EXPECT_FALSE(hit.collider->Raycast(GetParam().ray, single, GetParam().distance - 0.01f));
}

// The last argument names each test after its case, so the names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, HitShapeTest,
    ::testing::Values(
        HitCase{"SphereOffCentre",
                [](QueryTest& t) {
                    // The ray passes 0.5 beside the centre of a sphere of radius 1, so it enters
                    // sqrt(1 - 0.25) = 0.866 before the centre, at about 4.134. With radius 1 the
                    // normal is simply the entry point minus the centre.
                    static_cast<HitShapeTest&>(t).Sphere("s", {0, 0, 5}, 1);
                },
                Ray({0.5f, 0, 0}, {0, 0, 1}), 5.0f - std::sqrt(0.75f), Vector3(0.5f, 0, -std::sqrt(0.75f))},
        HitCase{"TurnedBox",
                [](QueryTest& t) {
                    auto* box = static_cast<HitShapeTest&>(t).Box("b", {0, 0, 5}, {2, 2, 2});
                    // The turn is about z, the ray's own axis, so the front face stays flat at z 4
                    // and keeps its normal.
                    box->transform()->setRotation(engine::Quaternion::Euler(0, 0, 30));
                },
                Ray({0, 0, 0}, {0, 0, 1}), 4.0f, Vector3(0, 0, -1)},
        HitCase{"BoxFromAbove",
                [](QueryTest& t) {
                    // From y 10 down to the top face at 0.5 is 9.5.
                    static_cast<HitShapeTest&>(t).Box("b", {0, 0, 0}, {4, 1, 4});
                },
                Ray({1, 10, 1}, {0, -1, 0}), 9.5f, Vector3(0, 1, 0)},
        HitCase{
            "CapsuleSide",
            [](QueryTest& t) {
                auto* c = static_cast<HitShapeTest&>(t).Object("c", {0, 0, 5})->AddComponent<engine::CapsuleCollider>();
                c->setHeight(3);
                // Laid along x, the capsule shows its side to a ray at x 1, so the normal points
                // straight back. The expected 4.5 relies on a default radius of 0.5.
                c->setDirection(engine::CapsuleCollider::Axis::X);
            },
            Ray({1, 0, 0}, {0, 0, 1}), 4.5f, Vector3(0, 0, -1)},
        HitCase{"CapsuleCap",
                [](QueryTest& t) {
                    // Nothing is set here, so the expected 9 relies on a default capsule that
                    // stands upright with its top 1 above its centre.
                    static_cast<HitShapeTest&>(t).Object("c", {0, 0, 5})->AddComponent<engine::CapsuleCollider>();
                },
                Ray({0, 10, 5}, {0, -1, 0}), 9.0f, Vector3(0, 1, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// The box around the origin gives no hit, neither at distance 0 nor where the ray leaves it, so
// the first hit is the box beyond.
TEST_F(QueryTest, ARayStartingInsideAColliderSeesPastIt) {
    Box("around", {0, 0, 0}, {2, 2, 2});
    Box("beyond", {0, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "beyond");
}

TEST_F(QueryTest, SwitchedOffCollidersAreNotFound) {
    engine::BoxCollider* off = Box("off", {0, 0, 3}, {1, 1, 1});
    engine::BoxCollider* away = Box("away", {0, 0, 6}, {1, 1, 1});
    // Two ways of switching off are covered: the component alone and its whole object. Both must
    // hide the collider from rays and overlaps.
    off->setEnabled(false);
    away->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(forward));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3}, 5).empty());
    RaycastHit hit;
    // A collider asked directly also misses while switched off, and hits again as soon as it is
    // on, without a step between.
    EXPECT_FALSE(off->Raycast(forward, hit, 100));
    off->setEnabled(true);
    EXPECT_TRUE(off->Raycast(forward, hit, 100));
}

TEST_F(QueryTest, ASphereCastFindsWhatARayPassesBy) {
    // This box spans x 0.7 to 1.7 with its front at z 4.5, so a ray along z passes it, but a
    // sphere of radius 1 does not.
    Box("side", {1.2f, 0, 5}, {1, 1, 1});
    // Its near side is 0.7 from the start, inside the sphere's radius of 1. Casts do not report
    // what they overlap at the start, so the hit is the other box.
    Box("touching", {-1.2f, 0, 0}, {1, 1, 1});  // already within reach at the start
    EXPECT_FALSE(Physics::Raycast(forward));
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0, 0), 1.0f, Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "side");
    // The sphere meets the box's edge 0.7 to the side, when its centre is still sqrt(1 - 0.49) =
    // 0.714 short of z 4.5, at about 3.786. That is why a reach of 3 below finds nothing.
    EXPECT_NEAR(hit.distance, 4.5f - std::sqrt(1.0f - 0.49f), 1e-3f);
    EXPECT_NEAR((hit.point - Vector3(0.7f, 0, 4.5f)).magnitude(), 0.0f, 1e-3f);
    EXPECT_FALSE(Physics::SphereCast(Vector3(0, 0, 0), 1.0f, Vector3(0, 0, 1), hit, 3.0f));
    // A radius of 0.5 is less than the 0.7 to the box's side.
    EXPECT_FALSE(Physics::SphereCast(Vector3(0, 0, 0), 0.5f, Vector3(0, 0, 1), hit)) << "thin enough to pass";
}

TEST_F(QueryTest, OverlapsListTouchingCollidersInCreationOrder) {
    Sphere("far", {10, 0, 0}, 0.5f);
    Box("b", {1.4f, 0, 0}, {1, 1, 1});
    Sphere("a", {-1.0f, 0, 0}, 0.5f);
    Box("zone", {0, 1.2f, 0}, {1, 1, 1}, true)->gameObject()->setLayer(8);
    // The order is that of creation, not of distance: "b" begins at 0.9 and "a" already at 0.5,
    // yet "b" comes first.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f)), (std::vector<std::string>{"b", "a", "zone"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f, ~(1u << 8))), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"b", "a"}));
    // A thin box along x misses the zone above; turned upright it reaches it.
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {1, 0.1f, 0.1f})), (std::vector<std::string>{"b", "a"}));
    // OverlapBox takes half sizes, so the box reaches 1 along its long axis. Turned upright it
    // passes the zone's underside at y 0.7, while its reach of 0.1 in x no longer touches "a" or
    // "b".
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {1, 0.1f, 0.1f}, engine::Quaternion::Euler(0, 0, 90))),
              std::vector<std::string>{"zone"});
    // The two radii add up to 1: centres 0.9 apart touch and 1.1 apart do not.
    EXPECT_TRUE(Physics::CheckSphere({10, 0, 0.9f}, 0.5f));
    EXPECT_FALSE(Physics::CheckSphere({10, 0, 1.1f}, 0.5f));
    EXPECT_TRUE(Physics::CheckBox({0, 0, 0}, {0.1f, 0.1f, 0.1f}) == false);
}

TEST_F(QueryTest, BoundsAndClosestPointFollowTheTransform) {
    engine::BoxCollider* box = Box("box", {1, 2, 3}, {4, 1, 1});
    // A quarter turn about y swaps x and z, so the length of 4 now lies along z, from 1 to 5. The
    // bounds and the closest point below follow from that.
    box->transform()->setRotation(engine::Quaternion::Euler(0, 90, 0));
    const engine::Bounds b = box->bounds();
    EXPECT_EQ(b.center, Vector3(1, 2, 3));
    EXPECT_NEAR((b.size() - Vector3(1, 1, 4)).magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR((box->ClosestPoint({1, 2, 10}) - Vector3(1, 2, 5)).magnitude(), 0.0f, 1e-5f);
    EXPECT_EQ(box->ClosestPoint({1, 2, 4}), Vector3(1, 2, 4)) << "inside gives the point itself";

    engine::SphereCollider* sphere = Sphere("sphere", {0, 0, 0}, 0.5f);
    // The largest factor, 3, applies in every direction: a diameter of 1 becomes 3 even along x,
    // where the scale is 1.
    sphere->transform()->setLocalScale({1, 3, 2});
    EXPECT_NEAR(sphere->bounds().size().x, 3.0f, 1e-5f) << "the largest scale axis scales a sphere";
}

struct OverlapCase {
    const char* name;
    engine::ColliderShape a;
    engine::ColliderShape b;
    bool overlaps;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class ShapeOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

// Asks each pair in both orders, then checks that Penetration finds a depth exactly when the two
// overlap. For overlapping pairs the answer is tried out by pushing a away from b.
TEST_P(ShapeOverlapTest, OverlapIsSymmetricAndAgreesWithPenetration) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps);
    EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps);
    Vector3 normal;
    float depth = 0;
    EXPECT_EQ(c.a.Penetration(c.b, normal, depth), c.overlaps);
    if (!c.overlaps) return;
    // Moving a out along the answer separates the two (up to touching).
    engine::ColliderShape moved = c.a;
    // The extra 0.001 is needed because shapes that just touch count as overlapping; moving by the
    // exact depth would leave them in contact.
    const Vector3 push = normal * (depth + 1e-3f);
    // All three positions are moved, so the push works whichever of them the kind of shape uses.
    moved.center += push;
    moved.pointA += push;
    moved.pointB += push;
    EXPECT_FALSE(moved.Overlaps(c.b));
}

using Shape = engine::ColliderShape;
// Turned by 45 degrees, a box of half size 0.5 reaches 0.5 * sqrt(2) = 0.707 along x. Centred at
// 1.2 its corner is at 0.493, inside the other box's face at 0.5; at 1.25 it is at 0.543, outside.
const engine::Quaternion kTurned = engine::Quaternion::Euler(0, 45, 0);

INSTANTIATE_TEST_SUITE_P(
    Pairs, ShapeOverlapTest,
    ::testing::Values(OverlapCase{"SpheresTouching", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({2, 0, 0}, 1), true},
                      OverlapCase{"SpheresApart", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({2.01f, 0, 0}, 1), false},
                      OverlapCase{"SphereNearBoxCorner", Shape::Sphere({1.2f, 1.2f, 0}, 0.3f),
                                  Shape::Box({0, 0, 0}, {}, {1, 1, 1}), true},
                      OverlapCase{"SphereOffBoxCorner", Shape::Sphere({1.3f, 1.3f, 0}, 0.4f),
                                  Shape::Box({0, 0, 0}, {}, {1, 1, 1}), false},
                      OverlapCase{"SphereDeepInBox", Shape::Sphere({0.1f, 0, 0}, 0.2f),
                                  Shape::Box({0, 0, 0}, {}, {1, 1, 1}), true},
                      OverlapCase{"TurnedBoxCornerIn", Shape::Box({1.2f, 0, 0}, kTurned, {0.5f, 0.5f, 0.5f}),
                                  Shape::Box({0, 0, 0}, {}, {0.5f, 0.5f, 0.5f}), true},
                      OverlapCase{"TurnedBoxCornerOut", Shape::Box({1.25f, 0, 0}, kTurned, {0.5f, 0.5f, 0.5f}),
                                  Shape::Box({0, 0, 0}, {}, {0.5f, 0.5f, 0.5f}), false},
                      OverlapCase{"CapsuleAcrossBoxEdge", Shape::Capsule({-3, 1.3f, 0}, {3, 1.3f, 0}, 0.35f),
                                  Shape::Box({0, 0, 0}, {}, {1, 1, 1}), true},
                      OverlapCase{"CapsuleAboveBox", Shape::Capsule({-3, 1.4f, 0}, {3, 1.4f, 0}, 0.35f),
                                  Shape::Box({0, 0, 0}, {}, {1, 1, 1}), false},
                      OverlapCase{"CapsulesCrossing", Shape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.2f),
                                  Shape::Capsule({0, -1, 0.3f}, {0, 1, 0.3f}, 0.2f), true},
                      OverlapCase{"CapsulesPassing", Shape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.2f),
                                  Shape::Capsule({0, -1, 0.5f}, {0, 1, 0.5f}, 0.2f), false},
                      OverlapCase{"SphereOnCapsuleEnd", Shape::Sphere({0, 1.9f, 0}, 0.5f),
                                  Shape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, TheWorldListsItsCollidersInCreationOrder) {
    engine::BoxCollider* first = Box("first", {0, 0, 0}, {1, 1, 1});
    engine::SphereCollider* second = Sphere("second", {0, 0, 0}, 1);
    engine::BoxCollider* third = Box("third", {0, 0, 0}, {1, 1, 1});
    // Switched-off colliders leave the list, whether by component or by object.
    first->setEnabled(false);
    third->gameObject()->SetActive(false);
    EXPECT_EQ(Names(engine::PhysicsWorld::Current().Colliders()), std::vector<std::string>{"second"});
    // They are switched on again in the opposite order, third before first, and still return to
    // their places by creation.
    third->gameObject()->SetActive(true);
    first->setEnabled(true);
    EXPECT_EQ(Names(engine::PhysicsWorld::Current().Colliders()),
              (std::vector<std::string>{"first", "second", "third"}));
    // DestroyImmediate takes effect at once, so the list is right without a step.
    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Names(engine::PhysicsWorld::Current().Colliders()), (std::vector<std::string>{"first", "third"}));
}

}  // namespace
}  // namespace physics_tests
