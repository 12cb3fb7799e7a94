/*
 * Checks when components wake, start, run, stop and die, and what happens to references to them.
 * Recorder components write each callback into a shared journal, and the tests compare that
 * journal with the expected order after stepping the engine. A frame runs all pending starts, then
 * all frame callbacks, then all late ones, and carries out deferred destruction last. The final
 * tests cover several engines at once, no engine at all, and the use of dead references.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "tests/engine/core/Recorder.h"
#include "tests/fixtures/EngineTest.h"

using engine::GameObject;
using engine::Ref;
using recorder::Journal;
using recorder::Recorder;

namespace {

// The journal is shared by all tests in the program, so it is emptied before each one.
class LifecycleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
    }
    // Empties the journal as it reads it, so each check sees only what happened since the last
    // one. Some tests call it just to drop the setup entries.
    std::vector<std::string> Take() {
        std::vector<std::string> out = Journal();
        Journal().clear();
        return out;
    }
};

struct OrderCase {
    const char* name;
    std::vector<std::pair<std::string, int>> components;  // label, execution order, in creation order
    std::vector<std::string> expectedFrameOrder;
};

// GoogleTest finds this by its name and uses it to print the case in messages instead of raw
// bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class ExecutionOrderTest : public LifecycleTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ExecutionOrderTest, WakeEnableStartAndFrameFollowExecutionThenCreationOrder) {
    const OrderCase& c = GetParam();
    {
        // Built together, as a scene load would: wakes come in execution order.
        engine::Engine::BuildScope build(*engine);
        for (const auto& [label, order] : c.components) GameObject::Create(label)->AddComponent<Recorder>(label, order);
    }
    // Wake and enable come as a pair for one component before the next one wakes, so the expected
    // list alternates.
    std::vector<std::string> expectedWake;
    for (const std::string& label : c.expectedFrameOrder) {
        expectedWake.push_back("wake " + label);
        expectedWake.push_back("enable " + label);
    }
    EXPECT_EQ(Take(), expectedWake);

    Step();
    // Frames work the other way: every component finishes one phase before any enters the next.
    std::vector<std::string> expectedFrame;
    for (const std::string& label : c.expectedFrameOrder) expectedFrame.push_back("start " + label);
    for (const std::string& label : c.expectedFrameOrder) expectedFrame.push_back("frame " + label);
    for (const std::string& label : c.expectedFrameOrder) expectedFrame.push_back("late " + label);
    EXPECT_EQ(Take(), expectedFrame);
}

// Lower numbers run first, and equal ones keep their creation order. In the last case Y and W
// share -1 and X and Z share 5, which gives Y, W, X, Z. The names at the end become part of the
// test names, so they hold only letters.
INSTANTIATE_TEST_SUITE_P(
    Orders, ExecutionOrderTest,
    ::testing::Values(OrderCase{"creation", {{"A", 0}, {"B", 0}, {"C", 0}}, {"A", "B", "C"}},
                      OrderCase{"initialiserFirst",
                                {{"Game", 0}, {"Controller", -10}, {"Init", -999}},
                                {"Init", "Controller", "Game"}},
                      OrderCase{"tiesKeepCreation", {{"X", 5}, {"Y", -1}, {"Z", 5}, {"W", -1}}, {"Y", "W", "X", "Z"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Outside a build scope the wake happens inside AddComponent, before any step.
TEST_F(LifecycleTest, ComponentAddedAtRunTimeWakesAtOnceAndStartsNextFrame) {
    GameObject* object = GameObject::Create("o");
    object->AddComponent<Recorder>("A");
    EXPECT_EQ(Take(), (std::vector<std::string>{"wake A", "enable A"}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"start A", "frame A", "late A"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndDisabledComponentOnlyWakes) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>("On");
    Recorder* off = child->AddComponent<Recorder>("Off");
    // Disabled while still asleep, so that the later activation has a component to wake but not to
    // enable.
    off->setEnabled(false);
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->activeInHierarchy());

    // Waking depends on the object being active and enabling also on the component, so Off wakes
    // here but gets no enable and no start.
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"wake On", "enable On", "wake Off"}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"start On", "frame On", "late On"}));

    // Off starts only now, in the first frame in which it is enabled. It does not wake a second
    // time.
    off->setEnabled(true);
    Step();
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"enable Off", "start Off", "frame On", "frame Off", "late On", "late Off"}));
}

// Switching off and on within one frame still reports both changes. Wake and start happen once in
// a component's life and are absent here.
TEST_F(LifecycleTest, DeactivatingDisablesAndReactivatingEnablesWithoutWakingAgain) {
    GameObject* object = GameObject::Create("o");
    object->AddComponent<Recorder>("A");
    Step();
    Take();
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"disable A", "enable A"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndTwiceIsHarmless) {
    GameObject* object = GameObject::Create("o");
    Recorder* r = object->AddComponent<Recorder>("A");
    Ref<GameObject> ref(object);
    Ref<Recorder> componentRef(r);
    Step();
    Take();

    // Two requests must still give one disable and one destroy. Until the frame ends the object is
    // whole and its references hold.
    engine::Object::Destroy(object);
    engine::Object::Destroy(object);
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref->name(), "o");
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"frame A", "late A", "disable A", "destroy A"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(componentRef);
    EXPECT_TRUE(ref == nullptr);
}

// A runs before B and destroys it in the middle of the frame, yet B still gets its frame and late
// callbacks. In the second frame the handler runs again with an empty reference, and A completes
// as usual.
TEST_F(LifecycleTest, DestroyInsideAFrameCallbackLetsTheTargetFinishThatFrame) {
    Recorder* first = GameObject::Create("a")->AddComponent<Recorder>("A", -1);
    GameObject* victim = GameObject::Create("b");
    victim->AddComponent<Recorder>("B");
    Ref<GameObject> victimRef(victim);
    first->onFrame = [victimRef] { engine::Object::Destroy(victimRef.get()); };
    Take();
    Step();
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"start A", "start B", "frame A", "frame B", "late A", "late B", "disable B",
                                        "destroy B"}));
    EXPECT_FALSE(victimRef);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"frame A", "late A"}));
}

// Only the parent is handed to Destroy. The scene's object count of 0 shows that the child left
// the scene too and was not moved to the top level.
TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>("C");
    Ref<GameObject> childRef(child);
    engine::Object::Destroy(parent);
    Step();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(engine->activeScene()->objectCount(), 0u);
}

// GetComponent returns the first match, so it finds A until the frame ends and B afterwards.
TEST_F(LifecycleTest, DestroyingOneComponentKeepsItsObject) {
    GameObject* object = GameObject::Create("o");
    Recorder* a = object->AddComponent<Recorder>("A");
    object->AddComponent<Recorder>("B");
    engine::Object::Destroy(a);
    EXPECT_EQ(object->GetComponent<Recorder>(), a);  // still readable this frame
    Step();
    ASSERT_NE(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object->GetComponent<Recorder>()->label(), "B");
}

// A runs first and throws. The error costs only that one callback: B's frame still runs, and so
// does A's own late callback.
TEST_F(LifecycleTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    Recorder* a = GameObject::Create("a")->AddComponent<Recorder>("A", -1);
    GameObject::Create("b")->AddComponent<Recorder>("B");
    a->onFrame = [] { throw std::runtime_error("boom"); };
    Step();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "boom"));
    std::vector<std::string> j = Take();
    EXPECT_NE(std::find(j.begin(), j.end(), "frame B"), j.end());
    EXPECT_NE(std::find(j.begin(), j.end(), "late A"), j.end());
}

// The change is queued, so nothing is heard before the next step. That step delivers it first,
// even ahead of A's start.
TEST_F(LifecycleTest, FocusChangesReachEnabledComponentsThroughTheQueue) {
    GameObject::Create("a")->AddComponent<Recorder>("A");
    Recorder* off = GameObject::Create("b")->AddComponent<Recorder>("B");
    off->setEnabled(false);
    Take();
    engine::Application::SimulateFocusChange(false);
    EXPECT_TRUE(Take().empty());
    Step();
    std::vector<std::string> j = Take();
    EXPECT_EQ(j.front(), "blur A");
    EXPECT_EQ(std::count(j.begin(), j.end(), "blur B"), 0);
}

// The walk goes down each branch before moving to the next, so a1 comes before b although it lies
// deeper. Children of an inactive object are left out unless true is passed.
TEST_F(LifecycleTest, FindsComponentsInChildrenInWalkOrder) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* a1 = GameObject::Create("a1", a->transform());
    GameObject* b = GameObject::Create("b", root->transform());
    a1->AddComponent<Recorder>("a1");
    b->AddComponent<Recorder>("b");
    a->SetActive(false);

    std::vector<std::string> active, all;
    for (Recorder* r : root->GetComponentsInChildren<Recorder>()) active.push_back(r->label());
    for (Recorder* r : root->GetComponentsInChildren<Recorder>(true)) all.push_back(r->label());
    EXPECT_EQ(active, (std::vector<std::string>{"b"}));
    EXPECT_EQ(all, (std::vector<std::string>{"a1", "b"}));
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true)->label(), "a1");
    // The search upwards begins with the object itself.
    EXPECT_EQ(a1->GetComponentInParent<Recorder>(true)->label(), "a1");
    EXPECT_EQ(engine->FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(engine->FindObjectsOfType<Recorder>(true).size(), 2u);
}

// The interface knows nothing of the engine's object type, yet a reference through it must still
// notice the destruction of the component behind it.
TEST_F(LifecycleTest, RefToAnInterfaceEmptiesWithItsObject) {
    struct IThing {
        virtual ~IThing() = default;
        virtual int Value() const = 0;
    };
    struct Thing : engine::Component, IThing {
        int Value() const override { return 7; }
    };
    GameObject* object = GameObject::Create("o");
    Ref<IThing> ref(object->AddComponent<Thing>());
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->Value(), 7);
    EXPECT_EQ(object->GetComponent<IThing>(), ref.get());
    engine::Object::Destroy(object);
    Step();
    EXPECT_FALSE(ref);
}

class EngineReachTest : public testing_support::EngineTest {};

// An object answers to the engine of its scene, whichever engine was made
// last.
TEST_F(EngineReachTest, ObjectsUseTheEngineOfTheirSceneNotTheLatestOne) {
    GameObject* object = GameObject::Create("first's", engine->activeScene());
    // Creating an engine makes it the current one, so any code that asked for the current engine
    // instead of the object's own would now reach the wrong one.
    auto second = std::make_unique<engine::Engine>();
    EXPECT_EQ(&engine::Engine::Current(), second.get());
    // This fixture does not clear the shared journal, so the test does it.
    Journal().clear();
    Recorder* r = object->AddComponent<Recorder>("Mine");
    EXPECT_EQ(&object->engine(), engine.get());
    EXPECT_EQ(&r->engine(), engine.get());
    EXPECT_EQ(second->scriptCount(), 0u);
    second.reset();  // no engine is current now

    // The first engine still steps, deactivates and destroys its objects although no engine is
    // current.
    Step();
    object->SetActive(false);
    engine::Object::Destroy(object);
    Step();
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"wake Mine", "enable Mine", "start Mine", "frame Mine", "late Mine",
                                        "disable Mine", "destroy Mine"}));
}

using EngineReachDeathTest = EngineReachTest;

// The threadsafe style runs each death check in a fresh process that repeats the test from its
// start, so the engine is built and released there as well.
TEST_F(EngineReachDeathTest, AskingForTheEngineWhenThereIsNoneStopsTheProgramWithAMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    engine.reset();
    EXPECT_DEATH(engine::Engine::Current(), "no engine exists");
    EXPECT_DEATH(GameObject::Create("orphan"), "no engine exists");
}

// A reference that was never set and one whose target is gone fail alike, through the arrow and
// through the star. The message names the type the reference was declared with.
TEST_F(LifecycleTest, ReachingThroughADeadReferenceFailsWithAMessage) {
    GameObject* object = GameObject::Create("gone");
    Ref<Recorder> dead(object->AddComponent<Recorder>("Gone"));
    engine::Object::DestroyImmediate(object);
    Ref<Recorder> empty;
    for (const Ref<Recorder>* ref : {&dead, &empty}) {
        EXPECT_THROW((void)(*ref)->label(), engine::DeadReferenceError);
        try {
            (void)**ref;
            ADD_FAILURE() << "no failure";
        } catch (const engine::DeadReferenceError& e) {
            EXPECT_STREQ(e.what(), "[Ref]: a reference to a destroyed or missing recorder::Recorder was used");
        }
    }

    // Inside a callback it is one more failure the frame survives.
    Recorder* user = GameObject::Create("user")->AddComponent<Recorder>("User");
    user->onFrame = [&dead] { (void)dead->label(); };
    // The callback fails once in each of the two frames, which gives two errors. It also shows
    // that a component is not switched off after a failure.
    Step(2);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "destroyed or missing recorder::Recorder"));
}

}  // namespace
