/*
 * Checks that a template builds a new object tree at each instantiation, whether under a parent,
 * at a pose or in a chosen scene. The static Build function fills the root it is handed, and the
 * Recorder components it adds write their callbacks to the shared journal, which SetUp empties so
 * that a test reads only its own entries.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/Recorder.h"
#include "tests/fixtures/EngineTest.h"

using engine::GameObject;
using engine::ObjectTemplate;
using recorder::Journal;
using recorder::Recorder;

namespace {

class ObjectTemplateTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
    }
    static void Build(GameObject& root) {
        root.AddComponent<Recorder>("Root", 1);
        // Order -1 against the root's 1 makes the child wake first, although it is added second.
        GameObject::Create("child", root.transform())->AddComponent<Recorder>("Child", -1);
    }
};

TEST_F(ObjectTemplateTest, ActiveCopyWakesAtOnceInExecutionOrder) {
    ObjectTemplate tmpl("Thing", &Build, true);
    GameObject* parent = GameObject::Create("parent");
    GameObject* copy = tmpl.Instantiate(parent->transform());
    EXPECT_EQ(copy->name(), "Thing");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"wake Child", "enable Child", "wake Root", "enable Root"}));
}

TEST_F(ObjectTemplateTest, InactiveCopyWakesOnFirstActivationAndEachCopyIsFresh) {
    ObjectTemplate tmpl("Thing", &Build, false);
    GameObject* a = tmpl.Instantiate();
    GameObject* b = tmpl.Instantiate(engine::Vector3(1, 2, 3), engine::Quaternion::identity());
    EXPECT_TRUE(Journal().empty());
    EXPECT_NE(a, b);
    EXPECT_FLOAT_EQ(b->transform()->position().y, 2.0f);
    a->SetActive(true);
    // Wake and enable for both the root and the child of a make four entries; b adds none.
    EXPECT_EQ(Journal().size(), 4u);
    EXPECT_FALSE(b->GetComponent<Recorder>()->HasWoken());
}

TEST_F(ObjectTemplateTest, InstantiatesIntoAGivenScene) {
    ObjectTemplate tmpl("Thing", &Build);
    engine::Scene* other = engine->CreateScene("Other");
    GameObject* copy = tmpl.InstantiateInScene(other);
    EXPECT_EQ(copy->scene(), other);
    // Root plus child: the count takes in the whole tree.
    EXPECT_EQ(other->objectCount(), 2u);
}

}  // namespace
