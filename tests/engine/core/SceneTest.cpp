/*
 * Follows scenes through loading, unloading and activation, both at once and in the background.
 * SetUp registers three scenes whose builders each make one root with a Recorder, so a loaded
 * scene shows up both as a findable object and as journal entries. A load asked for outside a
 * frame takes effect before LoadScene returns, while one asked for during a frame waits for its
 * end. That is why some tests check straight after the call and others step first.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/Recorder.h"
#include "tests/fixtures/EngineTest.h"

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using recorder::Journal;
using recorder::Recorder;

namespace {

class SceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
        for (const char* name : {"Menu", "Game", "World"}) {
            std::string label = name;
            // Build indices follow the list: Menu 0, Game 1, World 2. The builder runs at load
            // time, long after this loop, so it captures its own copy of the label.
            engine->RegisterScene(label, static_cast<int>(builtScenes++), [label](engine::Scene& scene) {
                GameObject::Create(label + " root", &scene)->AddComponent<Recorder>(label);
            });
        }
    }
    size_t builtScenes = 0;
};

TEST_F(SceneTest, SingleLoadReplacesEveryLoadedSceneButKeptObjects) {
    engine->LoadScene("Menu");
    GameObject* kept = GameObject::Create("kept");
    engine->KeepAcrossLoads(kept);
    // A Ref turns false when its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> keptRef(kept);
    Ref<GameObject> menuRoot(GameObject::Find("Menu root"));
    ASSERT_TRUE(menuRoot);

    engine->LoadScene("Game");
    EXPECT_FALSE(menuRoot);
    EXPECT_TRUE(keptRef);
    // The kept object survives, yet only Game is counted, so keeping an object does not keep its
    // scene loaded.
    EXPECT_EQ(engine->sceneCount(), 1);
    EXPECT_EQ(engine->activeScene()->name(), "Game");
    EXPECT_EQ(engine->activeScene()->buildIndex(), 1);
    EXPECT_NE(GameObject::Find("kept"), nullptr);
}

TEST_F(SceneTest, LoadAskedInsideAFrameHappensAtItsEnd) {
    engine->LoadScene("Menu");
    Recorder* r = GameObject::Find("Menu root")->GetComponent<Recorder>();
    // The request is made in the middle of a frame, while Menu's own components are still being
    // called.
    r->onFrame = [this] { engine->LoadScene("Game"); };
    Step();
    EXPECT_EQ(engine->activeScene()->name(), "Game");
    std::vector<std::string> j = Journal();
    auto late = std::find(j.begin(), j.end(), "late Menu");
    auto wake = std::find(j.begin(), j.end(), "wake Game");
    ASSERT_NE(late, j.end());
    ASSERT_NE(wake, j.end());
    // Menu must get its late call before anything in Game wakes: the frame finishes with the scene
    // it began with.
    EXPECT_LT(late, wake);
}

TEST_F(SceneTest, BackgroundLoadStallsAtNineTenthsUntilActivationIsAllowed) {
    engine->LoadScene("Menu");
    auto op = engine->LoadSceneAsync("Game");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    // Ten frames show that progress holds at 0.9 for as long as activation is not allowed, with
    // Menu still active.
    Step(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine->activeScene()->name(), "Menu");

    bool completed = false;
    // Added while the operation is still pending, so that the handler is there when it completes.
    op->completed.Add([&](engine::AsyncOperation&) { completed = true; });
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(engine->activeScene()->name(), "Game");
}

TEST_F(SceneTest, AdditiveLoadAndUnloadKeepTheOthers) {
    engine->LoadScene("Game");
    auto load = engine->LoadSceneAsync("World", LoadSceneMode::Additive);
    Step(5);
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(engine->sceneCount(), 2);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(engine->activeScene()->name(), "Game");
    EXPECT_EQ(engine->GetSceneByBuildIndex(2)->name(), "World");
    // Clears the entries made by loading, so that what follows comes from the unload.
    Journal().clear();

    auto unload = engine->UnloadSceneAsync("World");
    ASSERT_TRUE(unload);
    Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(engine->sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("World root"), nullptr);
    EXPECT_NE(GameObject::Find("Game root"), nullptr);
    std::vector<std::string> j = Journal();
    EXPECT_NE(std::find(j.begin(), j.end(), "destroy World"), j.end());
}

TEST_F(SceneTest, MovingAnObjectIntoAnotherSceneTakesItsChildren) {
    engine->LoadScene("Game");
    engine::Scene* other = engine->CreateScene("Other");
    GameObject* parent = GameObject::Create("p");
    GameObject::Create("c", parent->transform());
    engine->MoveGameObjectToScene(parent, other);
    EXPECT_EQ(parent->scene(), other);
    EXPECT_EQ(parent->transform()->GetChild(0)->gameObject()->scene(), other);
    // Parent and child, though only the parent was passed to the move.
    EXPECT_EQ(other->objectCount(), 2u);
}

TEST_F(SceneTest, UnknownScenesAreLoggedNotLoaded) {
    engine->LoadScene("Nowhere");
    engine->LoadScene(42);
    EXPECT_EQ(engine->LoadSceneAsync("Nowhere"), nullptr);
    // One error for each of the three requests: by name, by index and in the background.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 3);
}

TEST_F(SceneTest, EveryWakeOfALoadedSceneRunsBeforeAnyFirstFrame) {
    engine->RegisterScene("Busy", 9, [](engine::Scene& scene) {
        GameObject::Create("a", &scene)->AddComponent<Recorder>("A", 5);
        GameObject::Create("b", &scene)->AddComponent<Recorder>("B", -5);
    });
    engine->LoadScene("Busy");
    Step();
    std::vector<std::string> j = Journal();
    // Two recorders give two wakes, two enables and two starts, so six entries cover everything up
    // to the first frame calls.
    std::vector<std::string> head(j.begin(), j.begin() + 6);
    // B comes before A in both phases, though created second, because -5 sorts before 5. Wake and
    // enable go together per component, while starts wait until both have woken.
    EXPECT_EQ(head, (std::vector<std::string>{"wake B", "enable B", "wake A", "enable A", "start B", "start A"}));
}

TEST_F(SceneTest, ASceneLoadedRightAfterDeferredDestructionKeepsTheFrameOrder) {
    engine->RegisterScene("Late", 7, [](engine::Scene& scene) {
        GameObject::Create("early", &scene)->AddComponent<Recorder>("Early", -5);
        GameObject::Create("middle", &scene)->AddComponent<Recorder>("Middle", 1);
        GameObject::Create("late", &scene)->AddComponent<Recorder>("Late", 5);
    });
    engine->LoadScene("Game");
    std::vector<GameObject*> doomed;
    for (int i = 0; i < 6; ++i) {
        GameObject* o = GameObject::Create("doomed");
        // Orders 0, 1, 2, 0, 1, 2 spread the doomed components around the keeper and Game, both at
        // 0, so removing them leaves gaps across the sorted order.
        o->AddComponent<Recorder>("Doomed", i % 3);
        doomed.push_back(o);
    }
    Recorder* keeper = GameObject::Create("keeper")->AddComponent<Recorder>("Keeper", 0);
    keeper->onFrame = [&] {
        // Destruction and the additive load are asked for in the same frame, so the new components
        // join the order just as the old ones leave it.
        for (GameObject* o : doomed) engine::Object::Destroy(o);
        doomed.clear();
        engine->LoadScene("Late", LoadSceneMode::Additive);
        keeper->onFrame = nullptr;
    };
    // The first step runs the handler and the load, and the second gets the new components past
    // their first frame, so the third one, recorded below, is an ordinary frame.
    Step(2);
    Journal().clear();
    Step();
    std::vector<std::string> frames;
    for (const std::string& entry : Journal())
        if (entry.rfind("frame ", 0) == 0) frames.push_back(entry);
    // Sorted by order: -5, 0, 0, 1, 5. Game and Keeper tie at 0, and Game, created earlier, goes
    // first.
    EXPECT_EQ(frames,
              (std::vector<std::string>{"frame Early", "frame Game", "frame Keeper", "frame Middle", "frame Late"}));
}

TEST_F(SceneTest, FailingHandlersOfSceneEventsAreLoggedAndTheFrameGoesOn) {
    std::vector<std::string> heard;
    // Takes any arguments, so the same handler fits each of the events. It is added ahead of the
    // recording one, which is heard only if a throw does not end the round.
    auto fail = [](auto&&...) { throw std::runtime_error("handler broke"); };
    engine->sceneLoaded.Add(fail);
    engine->sceneLoaded.Add([&](engine::Scene& scene, LoadSceneMode) { heard.push_back("loaded " + scene.name()); });
    engine->sceneUnloaded.Add(fail);
    engine->sceneUnloaded.Add([&](engine::Scene& scene) { heard.push_back("unloaded " + scene.name()); });
    engine->activeSceneChanged.Add(fail);
    engine->activeSceneChanged.Add(
        [&](engine::Scene*, engine::Scene* now) { heard.push_back("active " + now->name()); });

    auto load = engine->LoadSceneAsync("Menu");
    load->completed.Add(fail);
    load->completed.Add([&](engine::AsyncOperation&) { heard.push_back("completed"); });
    Step(3);
    ASSERT_TRUE(load->isDone());
    engine->LoadScene("Game", LoadSceneMode::Additive);
    engine->UnloadSceneAsync("Menu");
    Step();

    // The scene present from the start is replaced by the single load of Menu. Unloading Menu
    // later hands the active place to Game, which is why "active Game" comes last.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"unloaded Untitled", "loaded Menu", "active Menu", "completed", "loaded Game",
                                        "unloaded Menu", "active Game"}));
    // Seven events were raised, one for each entry heard, and the failing handler threw once in
    // each.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 7);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "a handler of sceneLoaded failed: handler broke"));
    EXPECT_FALSE(engine->InFrame());
    Journal().clear();
    Step();
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "frame Game"), Journal().end());
}

TEST_F(SceneTest, UnloadingTheActiveSceneMakesAnotherLoadedOneActive) {
    engine->LoadScene("Menu");
    engine->LoadScene("World", LoadSceneMode::Additive);
    engine::Scene* world = engine->GetSceneByName("World");
    ASSERT_EQ(engine->activeScene()->name(), "Menu");
    engine->UnloadSceneAsync("Menu");
    Step();
    // World is the only scene still loaded, so it takes over.
    EXPECT_EQ(engine->activeScene(), world);
    engine->UnloadSceneAsync("World");
    Step();
    // Unloading the last scene is allowed and leaves no active scene at all.
    EXPECT_EQ(engine->activeScene(), nullptr);
    EXPECT_EQ(engine->sceneCount(), 0);
}

// How the program boots: the first scene is loaded outside any frame, and a
// wake in it asks for the next scene at once.
TEST_F(SceneTest, ALoadAskedForByAWakeDuringALoadRunsOnceThatLoadHasFinished) {
    engine->RegisterScene("Boot", 5, [this](engine::Scene& scene) {
        Recorder* booter = GameObject::Create("booter", &scene)->AddComponent<Recorder>("Boot");
        // Setting the hook after AddComponent is early enough, because objects made by a builder
        // wake only after it has returned.
        booter->onWake = [this, booter] {
            engine->LoadScene("Menu");
            Journal().push_back("asked by " + booter->label());
        };
        GameObject::Create("after booter", &scene)->AddComponent<Recorder>("Second");
    });
    std::vector<std::string> loaded;
    engine->sceneLoaded.Add([&](engine::Scene& scene, LoadSceneMode) {
        loaded.push_back(scene.name() + " with " + std::to_string(scene.rootCount()) + " roots");
    });
    engine->LoadScene("Boot");

    // Boot is announced with both of its roots before Menu is loaded, so the request made in the
    // wake did not cut the first load short.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Boot with 2 roots", "Menu with 1 roots"}));
    EXPECT_EQ(engine->activeScene()->name(), "Menu");
    EXPECT_EQ(engine->sceneCount(), 1);
    std::vector<std::string> j = Journal();
    auto asked = std::find(j.begin(), j.end(), "asked by Boot");
    auto secondWoke = std::find(j.begin(), j.end(), "wake Second");
    auto menuWoke = std::find(j.begin(), j.end(), "wake Menu");
    ASSERT_NE(asked, j.end());
    ASSERT_NE(menuWoke, j.end());
    EXPECT_LT(secondWoke, menuWoke) << "the booting scene wakes whole before the next one loads";
    // Menu is a single load, so the booting scene is destroyed once it is replaced.
    EXPECT_NE(std::find(j.begin(), j.end(), "destroy Boot"), j.end());
    Step();
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

}  // namespace
