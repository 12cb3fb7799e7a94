/*
 * Builds small hierarchies of game objects and checks how world and local poses, sibling order,
 * path lookup and active state follow from the parent links. World values go in through one
 * object's setters and are read back through another's getters, so the composition along the chain
 * is what gets tested. Directions and positions are compared with a tolerance because rotations go
 * through floating-point trigonometry.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/fixtures/EngineTest.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

class TransformTest : public testing_support::EngineTest {};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TransformTest, ChildPoseComposesWithItsParent) {
    Transform* parent = GameObject::Create("p")->transform();
    parent->setPosition({10, 0, 0});
    parent->setRotation(Quaternion::Euler(0, 90, 0));
    parent->setLocalScale({2, 2, 2});
    Transform* child = GameObject::Create("c", parent)->transform();
    // The parent scales the local offset, turns it, then adds its own position: (0, 0, 1) becomes
    // (0, 0, 2), then (2, 0, 0), then (12, 0, 0).
    child->setLocalPosition({0, 0, 1});

    // Turning 90 degrees about y maps local forward (+z) onto world right (+x).
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(parent->InverseTransformPoint(child->position()), {0, 0, 1});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
    Transform* a = GameObject::Create("a")->transform();
    a->setPosition({1, 2, 3});
    a->setRotation(Quaternion::Euler(0, 45, 0));
    Transform* b = GameObject::Create("b")->transform();
    b->setPosition({5, 5, 5});

    b->SetParent(a);
    ExpectNear(b->position(), {5, 5, 5});
    b->SetParent(nullptr);
    ExpectNear(b->position(), {5, 5, 5});

    // With false the local numbers are kept, so the world position moves: (5, 5, 5) turned 45
    // degrees about y and shifted by (1, 2, 3) puts x near 8.07.
    b->SetParent(a, false);
    ExpectNear(b->localPosition(), {5, 5, 5});
    EXPECT_NE(b->position().x, 5.0f);
}

TEST_F(TransformTest, SiblingOrderAndPathLookup) {
    Transform* root = GameObject::Create("root")->transform();
    Transform* a = GameObject::Create("a", root)->transform();
    Transform* b = GameObject::Create("b", root)->transform();
    GameObject::Create("leaf", b);
    EXPECT_EQ(a->GetSiblingIndex(), 0);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    ASSERT_NE(root->Find("b/leaf"), nullptr);
    EXPECT_EQ(root->Find("b/leaf")->gameObject()->name(), "leaf");
    EXPECT_EQ(root->Find("a/leaf"), nullptr);
}

TEST_F(TransformTest, ParentingUnderOwnChildIsRefused) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b", a)->transform();
    // The refused call must leave the old links alone, so a is still a root afterwards.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "cannot parent"));
}

TEST_F(TransformTest, ParentingUnderAnInactiveObjectDeactivatesInHierarchy) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* child = GameObject::Create("child");
    // The child's own flag stays true; only the state inherited through the new parent turns
    // false.
    child->transform()->SetParent(off->transform());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(TransformTest, LookAtAndRotate) {
    Transform* t = GameObject::Create("t")->transform();
    t->LookAt(Vector3(0, 0, -5));
    ExpectNear(t->forward(), {0, 0, -1});
    t->setRotation(Quaternion::identity());
    t->Rotate(Vector3(0, 90, 0));
    ExpectNear(t->forward(), {1, 0, 0});
    // Translate works along the object's own axes: after the 90 degree turn, 2 units of local
    // forward end up on world x.
    t->Translate(Vector3(0, 0, 2));
    ExpectNear(t->position(), {2, 0, 0});
}

}  // namespace
