/*
 * Checks that the physics world's queries, trigger contacts and falling bodies stay right while
 * colliders change. A random crowd of colliders is asked the same questions through the world and
 * through plain loops over its collider list, and the answers are compared. Further tests make one
 * change at a time, to a collider, its parent or its body, and look for the effect. The order of
 * calls matters: queries are asked straight after a change, with no step between, while contacts
 * and reports are read after a PhysicsStep, which brings them up to date.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/platform/Random.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_tests {
namespace {

using engine::Collider;
using engine::ColliderShape;
using engine::GameObject;
using engine::PhysicsWorld;
using engine::QueryTriggerInteraction;
using engine::Random;
using engine::RaycastHit;
using engine::Vector3;

// ---------------------------------------------------------------- answers equal a scan

// The world answers from its index; the test answers the same questions by
// testing every collider's volume, and the two must agree exactly, also after
// colliders moved, grew, turned and switched off between the questions.
class IndexAgreesWithScanTest : public PhysicsTest {
protected:
    static constexpr int kColliders = 400;
    // Layers 0 and 3 pass. AddRandomCollider also uses layer 5, so the queries have colliders in
    // reach that they must leave out.
    static constexpr uint32_t kMask = (1u << 0) | (1u << 3);

    void SetUp() override {
        PhysicsTest::SetUp();
        // A fixed seed makes the layout and the questions repeat from run to run. Adding, removing
        // or reordering a Random call changes all that is drawn after it.
        Random::InitState(3);
        for (int i = 0; i < 4; ++i) {
            GameObject* p = Object("parent" + std::to_string(i), RandomSpot());
            // The scale is the same on all three axes, so a turned child is resized but not
            // skewed.
            p->transform()->setLocalScale(Vector3(1, 1, 1) * Random::Range(0.5f, 2.0f));
            parents.push_back(p);
        }
        for (int i = 0; i < kColliders; ++i) AddRandomCollider(i);
    }

    static Vector3 RandomSpot() {
        return {Random::Range(-30.0f, 30.0f), Random::Range(-3.0f, 3.0f), Random::Range(-30.0f, 30.0f)};
    }
    static Vector3 RandomDirection() {
        Vector3 d;
        // Draws again while the vector is shorter than 0.1 (squared length 0.01), since
        // normalising a vector close to zero gives no usable direction.
        do d = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        while (d.sqrMagnitude() < 0.01f);
        return d.normalized();
    }
    static engine::Quaternion RandomTurn() {
        return engine::Quaternion::Euler(
            {Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f)});
    }

    // The index alone decides parent, layer, shape and trigger flag, while place, turn and size
    // are random. For example, i = 10 gives a box on layer 0 under the second parent, and it is a
    // trigger.
    void AddRandomCollider(int i) {
        // Every tenth collider gets a parent, taken in turn: 0, 10, 20 and 30 go to the four
        // parents and 40 starts again with the first. The rest stand alone.
        engine::Transform* parent =
            i % 10 == 0 ? parents[static_cast<size_t>(i / 10) % parents.size()]->transform() : nullptr;
        GameObject* o = GameObject::Create("c" + std::to_string(i), parent);
        // The position is set after parenting, so that it is a place in the world whatever the
        // parent's position and scale.
        o->transform()->setPosition(RandomSpot());
        o->transform()->setRotation(RandomTurn());
        // Layer and shape go together: spheres are on layer 3, boxes on layer 0 and capsules on
        // layer 5. Capsules are therefore masked out of the queries but still count as trigger
        // contacts.
        o->setLayer(i % 3 == 0 ? 3 : i % 3 == 1 ? 0 : 5);
        Collider* c = nullptr;
        switch (i % 3) {
        case 0: {
            auto* s = o->AddComponent<engine::SphereCollider>();
            s->setRadius(Random::Range(0.2f, 2.0f));
            c = s;
            break;
        }
        case 1: {
            auto* b = o->AddComponent<engine::BoxCollider>();
            b->setSize({Random::Range(0.2f, 4.0f), Random::Range(0.2f, 4.0f), Random::Range(0.2f, 4.0f)});
            // An off-centre box makes its volume swing around the object when it turns, so the
            // object's position alone does not tell where the box is.
            b->setCenter({Random::Range(-0.5f, 0.5f), 0, 0});
            c = b;
            break;
        }
        default: {
            auto* k = o->AddComponent<engine::CapsuleCollider>();
            k->setRadius(Random::Range(0.2f, 1.0f));
            k->setHeight(Random::Range(0.5f, 4.0f));
            c = k;
            break;
        }
        }
        // One in five starts as a trigger. Parented colliders have an index divisible by ten, so
        // they all start as triggers.
        c->setIsTrigger(i % 5 == 0);
        colliders.push_back(c);
    }

    // What the world promises, worked out the slow way.
    static bool Admitted(const Collider& c, QueryTriggerInteraction triggers) {
        // The layer number picks one bit of the mask: layer 3 gives 1 << 3, which is in kMask, and
        // layer 5 gives 1 << 5, which is not.
        if (((1u << c.gameObject()->layer()) & kMask) == 0) return false;
        return !c.isTrigger() || triggers != QueryTriggerInteraction::Ignore;
    }
    // The list is kept in the world's own order. The comparisons look at order too, so this is
    // what fixes the expected order of overlaps and of casts with equal distances.
    static std::vector<const Collider*> Scan() {
        std::vector<const Collider*> out;
        for (Collider* c : PhysicsWorld::Current().Colliders()) out.push_back(c);
        return out;
    }
    // A radius of 0 asks for a plain ray, a larger one for a sphere cast. Each admitted collider
    // is tested on its own shape, with no early way out, and the hits are sorted afterwards.
    static std::vector<RaycastHit> ScanCast(const engine::Ray& ray, float radius, float maxDistance,
                                            QueryTriggerInteraction triggers) {
        std::vector<RaycastHit> hits;
        for (const Collider* c : Scan()) {
            if (!Admitted(*c, triggers)) continue;
            const ColliderShape shape = c->WorldShape();
            RaycastHit hit;
            const bool found = radius > 0
                ? shape.SphereCast(ray.origin, radius, ray.direction, maxDistance, hit.distance, hit.point, hit.normal)
                : shape.Raycast(ray.origin, ray.direction, maxDistance, hit.distance, hit.normal);
            if (!found) continue;
            hit.collider = engine::Ref<Collider>(const_cast<Collider*>(c));
            hits.push_back(hit);
        }
        // The sort must be stable: hits at the same distance then keep the order of the collider
        // list, and the expected answer is well defined.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        return hits;
    }
    static std::vector<Collider*> ScanOverlap(const ColliderShape& probe, QueryTriggerInteraction triggers) {
        std::vector<Collider*> out;
        for (const Collider* c : Scan())
            if (Admitted(*c, triggers) && c->WorldShape().Overlaps(probe)) out.push_back(const_cast<Collider*>(c));
        return out;
    }
    // Visits each pair once, with j starting after i. A pair counts when at least one side is a
    // trigger, the colliders sit on different objects and their volumes overlap. Layers are not
    // looked at, unlike in the queries.
    static int ScanTriggerContacts() {
        const std::vector<const Collider*> all = Scan();
        int count = 0;
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j) {
                const Collider& a = *all[i];
                const Collider& b = *all[j];
                if (!a.isTrigger() && !b.isTrigger()) continue;
                if (a.gameObject() == b.gameObject()) continue;
                if (a.WorldShape().Overlaps(b.WorldShape())) ++count;
            }
        return count;
    }

    // Gives the colliders themselves rather than their names, so the comparison is by identity.
    static std::vector<const Collider*> Names(const std::vector<RaycastHit>& hits) {
        std::vector<const Collider*> out;
        for (const RaycastHit& h : hits) out.push_back(h.collider.get());
        return out;
    }

    // Makes 40 changes, eight of each of five kinds, on colliders picked at random. The same one
    // can be picked twice, so a later change may undo an earlier one.
    void Shuffle() {
        for (int k = 0; k < 40; ++k) {
            // The index is valid only because the integer Range leaves out its upper bound.
            Collider* c = colliders[static_cast<size_t>(Random::Range(0, kColliders))];
            switch (k % 5) {
            case 0:
                c->transform()->setPosition(RandomSpot());
                break;
            case 1:
                c->transform()->setRotation(RandomTurn());
                break;
            case 2:
                // The casts pick the setter that fits the shape. A capsule matches neither and
                // stays as it is.
                if (auto* s = dynamic_cast<engine::SphereCollider*>(c)) s->setRadius(Random::Range(0.2f, 3.0f));
                if (auto* b = dynamic_cast<engine::BoxCollider*>(c)) b->setSize({3, 0.5f, 3});
                break;
            case 3:
                c->gameObject()->SetActive(!c->gameObject()->activeSelf());
                break;
            default:
                c->setIsTrigger(!c->isTrigger());
                break;
            }
        }
        // Moving and scaling a parent changes the volumes of its children without a call on any of
        // their colliders, so the world has to notice this by itself.
        GameObject* p = parents[static_cast<size_t>(Random::Range(0, static_cast<int>(parents.size())))];
        p->transform()->setPosition(RandomSpot());
        p->transform()->setLocalScale(Vector3(1, 1, 1) * Random::Range(0.5f, 2.0f));
    }

    std::vector<GameObject*> parents;
    std::vector<Collider*> colliders;
};

TEST_F(IndexAgreesWithScanTest, RaysSphereCastsOverlapsAndContacts) {
    PhysicsWorld& world = PhysicsWorld::Current();
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        for (int q = 0; q < 60; ++q) {
            // Even questions include triggers and odd ones ignore them. The other choices go by 3
            // and 7, so they combine with both settings.
            const auto triggers = q % 2 == 0 ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
            // Some rays start far outside everything, some go on for ever.
            const Vector3 origin = q % 7 == 0 ? RandomSpot() * 20.0f : RandomSpot();
            // Every seventh ray starts up to 600 away in x and z and is aimed back at a spot among
            // the colliders; a random direction from there would seldom hit anything.
            const engine::Ray ray(origin, q % 7 == 0 ? (RandomSpot() - origin).normalized() : RandomDirection());
            const float reach = q % 3 == 0 ? engine::Physics::Infinity : Random::Range(1.0f, 40.0f);

            const std::vector<RaycastHit> rays = world.RaycastAll(ray, reach, kMask, triggers);
            const std::vector<RaycastHit> expectedRays = ScanCast(ray, 0, reach, triggers);
            // This has to be an ASSERT: the loop below reads both lists by the same index, so they
            // must be equally long. Distances are then compared without tolerance.
            ASSERT_EQ(Names(rays), Names(expectedRays)) << "ray " << q;
            for (size_t i = 0; i < rays.size(); ++i) EXPECT_EQ(rays[i].distance, expectedRays[i].distance);

            const float radius = Random::Range(0.1f, 1.5f);
            EXPECT_EQ(Names(world.SphereCastAll(ray, radius, reach, kMask, triggers)),
                      Names(ScanCast(ray, radius, reach, triggers)))
                << "sphere cast " << q;

            const ColliderShape sphere = ColliderShape::Sphere(RandomSpot(), Random::Range(0.5f, 6.0f));
            EXPECT_EQ(world.Overlap(sphere, kMask, triggers), ScanOverlap(sphere, triggers)) << "sphere " << q;
            const ColliderShape box = ColliderShape::Box(RandomSpot(), RandomTurn(),
                                                         {Random::Range(0.5f, 6.0f), Random::Range(0.5f, 6.0f), 1.0f});
            EXPECT_EQ(world.Overlap(box, kMask, triggers), ScanOverlap(box, triggers)) << "box " << q;
            // The yes-or-no query is held against the same scan, so it must agree with the list
            // query on an empty answer as well.
            EXPECT_EQ(world.CheckOverlap(box, kMask, triggers), !ScanOverlap(box, triggers).empty());
        }
        // Contacts are counted after a step, as the changes made since the last one do not show in
        // the count before it. No collider here has a body, so the step moves nothing and the scan
        // sees the same volumes.
        PhysicsStep();
        EXPECT_EQ(static_cast<int>(world.triggerContactCount()), ScanTriggerContacts());
        // Shuffling comes last, so the next round's queries meet the changed colliders before any
        // step has run.
        Shuffle();
    }
}

TEST_F(PhysicsTest, AnEmptyWorldAnswersNothing) {
    PhysicsWorld& world = PhysicsWorld::Current();
    const engine::Ray ray({0, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(
        world.RaycastAll(ray, engine::Physics::Infinity, engine::Physics::AllLayers, QueryTriggerInteraction::Collide)
            .empty());
    EXPECT_TRUE(
        world.Overlap(ColliderShape::Sphere({0, 0, 0}, 5), engine::Physics::AllLayers, QueryTriggerInteraction::Collide)
            .empty());
    // A step with no colliders has to work too, and leave the count at zero.
    PhysicsStep();
    EXPECT_EQ(world.triggerContactCount(), 0u);
}

// ---------------------------------------------------------------- changes are seen at once

struct Change {
    const char* name;
    // Makes a collider that stays clear of a sphere of 0.5 at the origin.
    std::function<Collider*(PhysicsTest&)> make;
    // Brings it into that sphere.
    std::function<void(Collider&)> change;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in place of its
// raw bytes.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class ChangeTest : public PhysicsTest, public testing::WithParamInterface<Change> {
public:
    // Object is protected in PhysicsTest, and the free functions below that build colliders need
    // it, so it is passed on here as public.
    GameObject* MakeObject(const std::string& name, Vector3 at) { return Object(name, at); }
};

// Runs one way of changing a collider. The first query shows that it starts clear of the zone, the
// second that the change is seen without a step, and the reports that the next step begins exactly
// one contact.
TEST_P(ChangeTest, TheNextQueryAndTheNextStepSeeIt) {
    Sphere("zone", {0, 0, 0}, 0.5f, true);
    Collider* c = GetParam().make(*this);
    PhysicsStep();
    // Drops whatever the set-up step reported, so the final comparison sees only what follows the
    // change.
    Reports();
    // All layers are in this mask. What keeps the zone out of the answer is Ignore in the query,
    // as the zone is a trigger.
    const uint32_t notZone = ~0u;
    auto found = [&] {
        const auto near = engine::Physics::OverlapSphere({0, 0, 0}, 0.5f, notZone, QueryTriggerInteraction::Ignore);
        return std::find(near.begin(), near.end(), c) != near.end();
    };
    ASSERT_FALSE(found());

    GetParam().change(*c);
    EXPECT_TRUE(found()) << "the query right after the change";
    PhysicsStep();
    // There is one line, not two, because the changed collider is built without a recorder and
    // only the zone reports.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"zone begin " + c->gameObject()->name()}));
}

// The cast to ChangeTest holds because the cases are run by ChangeTest, which passes itself to
// make.
Collider* BoxAt(PhysicsTest& test, Vector3 at, Vector3 size = {1, 1, 1}) {
    GameObject* o = static_cast<ChangeTest&>(test).MakeObject("box", at);
    auto* b = o->AddComponent<engine::BoxCollider>();
    b->setSize(size);
    return b;
}

Collider* BoxUnderParent(PhysicsTest& test, Vector3 parentAt, Vector3 local) {
    GameObject* parent = static_cast<ChangeTest&>(test).MakeObject("parent", parentAt);
    GameObject* o = GameObject::Create("box", parent->transform());
    // The local position is relative to the parent: a parent at x 5 and a local x of 1 put the box
    // at 6.
    o->transform()->setLocalPosition(local);
    return o->AddComponent<engine::BoxCollider>();
}

// In each case the collider starts more than 0.5 from the origin and ends within 0.5 of it. The
// numbers have to keep both true, or the test fails before the change or proves nothing after it.
INSTANTIATE_TEST_SUITE_P(
    Ways, ChangeTest,
    testing::Values(Change{"Moved",
                           [](PhysicsTest& t) {
                               return BoxAt(t, {5, 0, 0});
                           },
                           [](Collider& c) {
                               // The near face goes from x 4.5 to 0.3, which is inside the zone's
                               // radius of 0.5.
                               c.transform()->setPosition({0.8f, 0, 0});
                           }},
                    Change{"ParentMoved",
                           [](PhysicsTest& t) {
                               return BoxUnderParent(t, {5, 0, 0}, {1, 0, 0});
                           },
                           [](Collider& c) {
                               // Only the parent is touched. The box keeps its local x of 1 and
                               // lands at 0.8.
                               c.transform()->parent()->setPosition({-0.2f, 0, 0});
                           }},
                    Change{"ParentScaled",
                           [](PhysicsTest& t) {
                               Collider* c = BoxUnderParent(t, {0, 0, 0}, {0, 0, 0});
                               static_cast<engine::BoxCollider*>(c)->setCenter({1.5f, 0, 0});
                               return c;
                           },
                           [](Collider& c) {
                               // The box's centre offset shrinks with the parent, from 1.5 to 0.6,
                               // and so does its size. The object's own position stays at the
                               // origin throughout, so only the scale brings the box in.
                               c.transform()->parent()->setLocalScale({0.4f, 0.4f, 0.4f});
                           }},
                    Change{"Reparented",
                           [](PhysicsTest& t) {
                               // The change drops the parent and passes false, which keeps the
                               // local position instead of the world one. A local zero under a
                               // parent at x 9 thus becomes the world's origin.
                               return BoxUnderParent(t, {9, 0, 0}, {0, 0, 0});
                           },
                           [](Collider& c) { c.transform()->SetParent(nullptr, false); }},
                    Change{"Resized",
                           [](PhysicsTest& t) {
                               return BoxAt(t, {2, 0, 0});
                           },
                           [](Collider& c) {
                               // The near face goes from 1.5 to -0.5 (2 minus half of 5), so the
                               // box covers the origin while its object stays at x 2.
                               static_cast<engine::BoxCollider&>(c).setSize({5, 1, 1});
                           }},
                    Change{"Recentred",
                           [](PhysicsTest& t) {
                               return BoxAt(t, {3, 0, 0});
                           },
                           [](Collider& c) {
                               // The offset of -3 cancels the object's x of 3 and puts the box at
                               // the origin.
                               static_cast<engine::BoxCollider&>(c).setCenter({-3, 0, 0});
                           }},
                    Change{"RadiusGrown",
                           [](PhysicsTest& t) {
                               GameObject* o = static_cast<ChangeTest&>(t).MakeObject("ball", {2, 0, 0});
                               auto* s = o->AddComponent<engine::SphereCollider>();
                               // The nearest point is at x 1.5 for now; a radius of 2 brings it to
                               // the origin.
                               s->setRadius(0.5f);
                               return static_cast<Collider*>(s);
                           },
                           [](Collider& c) { static_cast<engine::SphereCollider&>(c).setRadius(2); }},
                    Change{"CapsuleLengthened",
                           [](PhysicsTest& t) {
                               GameObject* o = static_cast<ChangeTest&>(t).MakeObject("capsule", {0, 2, 0});
                               auto* k = o->AddComponent<engine::CapsuleCollider>();
                               k->setRadius(0.3f);
                               // The height includes the round ends. At y 2 the lower end is at
                               // 1.5, and with a height of 4 it comes down to 0.
                               k->setHeight(1);
                               return static_cast<Collider*>(k);
                           },
                           [](Collider& c) { static_cast<engine::CapsuleCollider&>(c).setHeight(4); }},
                    Change{"CapsuleTurned",
                           [](PhysicsTest& t) {
                               GameObject* o = static_cast<ChangeTest&>(t).MakeObject("capsule", {0, 2, 0});
                               auto* k = o->AddComponent<engine::CapsuleCollider>();
                               k->setRadius(0.3f);
                               k->setHeight(6);
                               // Lying along x, the capsule reaches down only by its radius, to y
                               // 1.7. Upright, half its height of 6 takes it to -1, through the
                               // zone.
                               k->setDirection(engine::CapsuleCollider::Axis::X);
                               return static_cast<Collider*>(k);
                           },
                           [](Collider& c) {
                               static_cast<engine::CapsuleCollider&>(c).setDirection(engine::CapsuleCollider::Axis::Y);
                           }}));

// Two colliders that lie in each other while neither is a trigger are no
// contact; the one made a trigger begins one at the next step.
TEST_F(PhysicsTest, ACollidersBecomingATriggerMeetsWhatItAlreadyOverlaps) {
    engine::BoxCollider* wall = Box("wall", {0, 0, 0}, {2, 2, 2});
    Box("crate", {0.5f, 0, 0}, {1, 1, 1});
    PhysicsStep();
    EXPECT_TRUE(Reports().empty());
    wall->setIsTrigger(true);
    PhysicsStep();
    // Both objects carry a recorder, and both are told: the crate hears of the contact although it
    // is not a trigger itself.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"wall begin crate", "crate begin wall"}));
}

// What holds a falling body up changes with the body under it: a dynamic
// body holds nothing up, a kinematic or removed one makes its collider
// ground again, and a body added to a static collider makes it fall.
struct Platform {
    const char* name;
    std::function<void(GameObject& platform)> change;
    // The expected outcome: true when the faller should come to rest on the platform, false when
    // it should drop through.
    bool holdsUp;
};

void PrintTo(const Platform& c, std::ostream* os) { *os << c.name; }

class PlatformTest : public PhysicsTest, public testing::WithParamInterface<Platform> {};

TEST_P(PlatformTest, AFallingBodyRestsOnlyOnWhatHoldsItUp) {
    GameObject* platform = Box("platform", {0, 0, 0}, {6, 1, 6})->gameObject();
    auto* ownBody = platform->AddComponent<engine::Rigidbody>();
    // Without gravity the platform does not fall away by itself, so the result depends on whether
    // it holds the faller up.
    ownBody->setUseGravity(false);
    PhysicsStep();
    // The change falls between two steps, so the world has already seen the platform with a
    // dynamic body and must revise that.
    GetParam().change(*platform);
    PhysicsStep();

    GameObject* faller = Box("faller", {0, 3, 0}, {1, 1, 1})->gameObject();
    faller->AddComponent<engine::Rigidbody>();
    StepSeconds(2);
    // The platform's top is at 0.5 and the faller's half height is 0.5, so it rests at y 1. Below
    // -2 its top is under -1.5, well clear of the platform's underside at -0.5.
    const float y = faller->transform()->position().y;
    if (GetParam().holdsUp)
        EXPECT_NEAR(y, 1.0f, 0.05f) << "resting on the platform";
    else
        EXPECT_LT(y, -2.0f) << "fell through";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PlatformTest,
    testing::Values(
        Platform{"StaysDynamic", [](GameObject&) {}, false},
        Platform{"MadeKinematic", [](GameObject& p) { p.GetComponent<engine::Rigidbody>()->setIsKinematic(true); },
                 true},
        Platform{"BodyRemoved",
                 [](GameObject& p) { engine::Object::DestroyImmediate(p.GetComponent<engine::Rigidbody>()); }, true},
        Platform{"BodySwitchedOff", [](GameObject& p) { p.GetComponent<engine::Rigidbody>()->setEnabled(false); },
                 true}));

TEST_F(PhysicsTest, AStaticColliderGivenABodyFallsOntoTheGround) {
    Box("ground", {0, 0, 0}, {20, 1, 20});
    GameObject* crate = Box("crate", {0, 3, 0}, {1, 1, 1})->gameObject();
    // This step lets the world take in the crate as a static collider before the body is added.
    PhysicsStep();
    crate->AddComponent<engine::Rigidbody>();
    StepSeconds(2);
    // The ground's top at 0.5 plus half the crate's height gives 1.
    EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.05f);
}

}  // namespace
}  // namespace physics_tests
