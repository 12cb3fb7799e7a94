/*
 * Checks start-up from the moment an Initialiser wakes: which modules it runs and in what order,
 * what a second or later initialiser does, and how the loading sequence works through its tasks to
 * the finished callback. The fixture keeps the settings, the modules and a journal that modules
 * and tasks append to, so one list comparison shows both order and count. MakeInitialiser wakes
 * the component as it returns, so tasks and loading callbacks are registered before the
 * initialiser under test is made, and Step then drives the frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "game/core/save/SaveController.h"
#include "game/core/save/SimpleIntSave.h"
#include "game/core/startup/GameLoading.h"
#include "game/core/startup/GameLoadingInitModule.h"
#include "game/core/startup/Initialiser.h"
#include "game/core/startup/SaveInitModule.h"
#include "game/core/startup/ScreenSettings.h"
#include "tests/fixtures/EngineTest.h"

using namespace Veltrane;

namespace {

// Records the order in which modules start.
class RecordingModule : public InitModule {
public:
    RecordingModule(std::string name, std::vector<std::string>& journal) : InitModule(name), journal_(journal) {}
    std::string ModuleName() const override { return name(); }
    // The entry joins module and holder, such as "Save@Init", so a comparison also shows on which
    // object the module was started.
    void CreateComponent(engine::GameObject& holder) override { journal_.push_back(name() + "@" + holder.name()); }

private:
    std::vector<std::string>& journal_;
};

// Reads a save record when it wakes, as the game's composition root does.
class EarlyReader : public engine::Component {
public:
    // The initialiser has to wake ahead of order -10 for the record to be there, which makes
    // sawRecord a check of wake order.
    int executionOrder() const override { return -10; }
    bool sawRecord = false;

protected:
    void OnWake() override { sawRecord = SaveController::GetSaveObject<SimpleIntSave>("probe") != nullptr; }
};

class InitialiserTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        settings = std::make_unique<ProjectInitSettings>("Settings");
    }
    // The engine is torn down while the modules still exist, so a component that reaches its
    // settings during destruction finds their module pointers valid.
    void TearDown() override {
        EngineTest::TearDown();
        modules.clear();
    }

    // The fixture owns the module through `modules`; the settings get a bare pointer to it. The
    // order of these calls is the order of the list, and so the order of starting.
    RecordingModule* AddRecording(const std::string& name) {
        modules.push_back(std::make_unique<RecordingModule>(name, journal));
        settings->modules.push_back(static_cast<InitModule*>(modules.back().get()));
        return static_cast<RecordingModule*>(modules.back().get());
    }

    // An initialiser as a scene would hold it; `withEventSystem` false leaves the field unset.
    Initialiser* MakeInitialiser(const std::string& name, bool withEventSystem = true) {
        // The scope holds back waking until it closes at the return. The settings and the event
        // system are assigned after AddComponent, so without it the initialiser would wake with
        // both fields empty.
        engine::Engine::BuildScope scope(*engine);
        engine::GameObject* object = engine::GameObject::Create(name);
        Initialiser* initialiser = object->AddComponent<Initialiser>();
        initialiser->initSettings = settings.get();
        if (withEventSystem) initialiser->eventSystem = engine::GameObject::Create("EventSystem");
        return initialiser;
    }

    std::unique_ptr<ProjectInitSettings> settings;
    std::vector<std::unique_ptr<InitModule>> modules;
    std::vector<std::string> journal;
};

TEST_F(InitialiserTest, StartsListedModulesInOrderOnItsOwnObjectSkippingEmptyEntries) {
    AddRecording("Save");
    // The empty entry sits between two real ones, so a loop that stopped at it would lose "Tween".
    settings->modules.push_back(nullptr);
    AddRecording("Tween");
    MakeInitialiser("Init");
    EXPECT_EQ(journal, (std::vector<std::string>{"Save@Init", "Tween@Init"}));
    EXPECT_TRUE(Initialiser::IsInititalized);
    EXPECT_TRUE(Initialiser::Instance);
    EXPECT_EQ(Initialiser::InitialiserGameObject->scene(), engine->persistentScene());
    EXPECT_TRUE(Initialiser::IsModuleInitialised(typeid(RecordingModule)));
    EXPECT_FALSE(Initialiser::IsModuleInitialised(typeid(ScreenSettings)));
}

TEST_F(InitialiserTest, TheSaveStoreIsLoadedBeforeOrdinaryScriptsWake) {
    modules.push_back(std::make_unique<SaveInitModule>("Save"));
    settings->modules.push_back(static_cast<InitModule*>(modules.back().get()));
    EarlyReader* reader = nullptr;
    {
        // Created first, but the initialiser's order wakes it before the reader.
        engine::Engine::BuildScope scope(*engine);
        reader = engine::GameObject::Create("Game")->AddComponent<EarlyReader>();
        engine::GameObject* object = engine::GameObject::Create("Init");
        Initialiser* initialiser = object->AddComponent<Initialiser>();
        initialiser->initSettings = settings.get();
        initialiser->eventSystem = object;
    }
    EXPECT_TRUE(reader->sawRecord);
    EXPECT_FALSE(log->Contains("Save controller has not been initialized"));
}

TEST_F(InitialiserTest, ASecondInitialiserWhileTheFirstLivesDoesNothing) {
    AddRecording("Save");
    MakeInitialiser("First");
    Step();
    int finished = 0;
    GameLoading::AddOnLoadingFinished([&] { ++finished; });
    Initialiser* second = MakeInitialiser("Second");
    // Three frames are enough for a second loading sequence to show itself, since an empty task
    // list finishes within one.
    Step(3);
    EXPECT_EQ(journal.size(), 1u) << "modules are not created again";
    EXPECT_EQ(finished, 0) << "the loading sequence does not run again";
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsDestroyRequested()) << "it stays in its scene";
    EXPECT_EQ(Initialiser::Instance->gameObject()->name(), "First");
}

TEST_F(InitialiserTest, AfterAnInertInitialiserIsDestroyedALaterOneIsDestroyedWhileTheFirstLives) {
    AddRecording("Save");
    MakeInitialiser("First");
    Initialiser* inert = MakeInitialiser("Inert");
    engine::Object::Destroy(inert->gameObject());
    Step();
    // Destroying the inert one clears this flag although the first initialiser still lives. The
    // third therefore finds the flag down but Instance taken, and is marked for destruction
    // instead of staying inert like the one before it.
    EXPECT_FALSE(Initialiser::IsInititalized);
    Initialiser* third = MakeInitialiser("Third");
    EXPECT_TRUE(third->gameObject()->IsDestroyRequested());
    Step();
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(Initialiser::Instance->gameObject()->name(), "First");
}

TEST_F(InitialiserTest, OnceTheFirstIsGoneALaterInitialiserRunsTheModulesAgain) {
    AddRecording("Save");
    Initialiser* first = MakeInitialiser("First");
    Step();
    engine::Object::Destroy(first->gameObject());
    // Destroy only marks the object and this frame carries it out, so Instance is free by the time
    // "Next" wakes.
    Step();
    int finished = 0;
    GameLoading::AddOnLoadingFinished([&] { ++finished; });
    MakeInitialiser("Next");
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"Save@First", "Save@Next"}));
    EXPECT_EQ(finished, 0) << "the start flag stays set for the process";
}

TEST_F(InitialiserTest, AMissingEventSystemIsLoggedAndTheModulesStillStart) {
    AddRecording("Save");
    MakeInitialiser("Init", false);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "No event system is set"));
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(InitialiserTest, MissingSettingsAreLoggedAndLoadingStillRuns) {
    // With the settings gone, MakeInitialiser assigns null to initSettings.
    settings.reset();
    int finished = 0;
    GameLoading::AddOnLoadingFinished([&] { ++finished; });
    Initialiser* bare = MakeInitialiser("Bare");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "No init settings are set"));
    Step(2);
    EXPECT_TRUE(Initialiser::Instance == bare);
    EXPECT_EQ(finished, 1);
}

TEST_F(InitialiserTest, AnEmptyTaskListFinishesLoadingWithinTheFirstFrame) {
    int finished = 0;
    GameLoading::AddOnLoadingFinished([&] { ++finished; });
    MakeInitialiser("Init");
    // Waking alone does not finish loading, even with no tasks; the callback waits for the first
    // frame.
    EXPECT_EQ(finished, 0);
    Step();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Initialiser::IsStartInitialized);
    Step(5);
    EXPECT_EQ(finished, 1);
}

// A task that finishes a set number of frames after it is activated.
class FramesTask : public LoadingTask {
public:
    explicit FramesTask(int frames, std::vector<std::string>& journal, std::string name)
        : frames_(frames), journal_(journal), name_(std::move(name)) {}
    // The countdown falls once per call. With 1 the task completes at its first activation. With 3
    // and `lazy` set, isActive stays false, so the sequence calls again in later frames and the
    // third call completes the task.
    void Activate() override {
        ++activations;
        if (!lazy) isActive = true;
        if (--frames_ <= 0) {
            journal_.push_back(name_);
            CompleteTask();
        }
    }
    int activations = 0;
    bool lazy = false;

private:
    int frames_;
    std::vector<std::string>& journal_;
    std::string name_;
};

TEST_F(InitialiserTest, TasksRunOneAfterAnotherAndLoadingEndsAfterTheLast) {
    auto quick = std::make_shared<FramesTask>(1, journal, "quick");
    auto lazy = std::make_shared<FramesTask>(3, journal, "lazy");
    lazy->lazy = true;  // never reports itself active, so it is activated every frame
    GameLoading::AddTask(quick);
    GameLoading::AddTask(lazy);
    int taskEvents = 0;
    quick->OnTaskCompleted.Add([&] { ++taskEvents; });
    GameLoading::AddOnLoadingFinished([&] { journal.push_back("finished"); });
    MakeInitialiser("Init");
    // Ten frames are more than the tasks need, so the activation counts below also show that a
    // completed task is not activated again.
    Step(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"quick", "lazy", "finished"}));
    EXPECT_EQ(quick->activations, 1);
    EXPECT_EQ(lazy->activations, 3);
    EXPECT_EQ(taskEvents, 1);
}

TEST_F(InitialiserTest, MessagesAndReadyToHideHaveNoEffectOnTheSimpleSequence) {
    EXPECT_NO_THROW(GameLoading::SetLoadingMessage("Loading.."));  // no subscriber: nothing raised
    std::vector<std::pair<float, std::string>> seen;
    GameLoading::AddOnLoading([&](float state, const std::string& message) { seen.emplace_back(state, message); });
    GameLoading::SetLoadingMessage("Hello");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, 0.0f);
    EXPECT_EQ(seen[0].second, "Hello");
    int finished = 0;
    GameLoading::AddOnLoadingFinished([&] { ++finished; });
    // Called before loading and once more after it; neither call brings the finished callback
    // forward or repeats it.
    GameLoading::MarkAsReadyToHide();
    MakeInitialiser("Init");
    Step();
    GameLoading::MarkAsReadyToHide();
    Step();
    EXPECT_EQ(finished, 1);
}

TEST_F(InitialiserTest, TheLoadingModuleBuildsItsScreenAndSetsManualMode) {
    // The template starts off scaled by 2 and shifted by 5, so the zero position and unit scale
    // checked below must come from a reset of the copy during start-up.
    engine::ObjectTemplate screen("Loading Screen", [](engine::GameObject& root) {
        root.transform()->setLocalScale(engine::Vector3(2, 2, 2));
        root.transform()->setPosition(engine::Vector3(5, 0, 0));
    });
    GameLoadingInitModule module("Loading");
    module.loadingCanvasObject = &screen;
    module.manualControlMode = true;
    settings->modules.push_back(static_cast<InitModule*>(&module));
    MakeInitialiser("Init");
    engine::GameObject* copy = engine::GameObject::Find("Loading Screen");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->position(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(copy->transform()->localScale(), engine::Vector3::one());
    EXPECT_TRUE(GameLoading::IsManualControlMode());
    // The module is a local and the settings outlive it, so its pointer is taken out before it
    // goes.
    settings->modules.clear();
}

// Numerator over denominator gives the display's rate: 60000/1001 is about 59.94 and rounds to 60,
// while 12500/100 gives 125. A zero on either side is unusable and falls back to 60, and so does a
// 120 Hz display when the automatic choice is off.
TEST(ScreenSettingsTest, FrameRateFollowsTheDisplayOnlyWhenAskedAndUsable) {
    const struct {
        bool automatic;
        engine::Screen::RefreshRate display;
        int expected;
    } cases[] = {
        {true, {60000, 1001}, 60}, {true, {120, 1}, 120},     {true, {0, 1}, 60},   {true, {60, 0}, 60},
        {false, {120, 1}, 60},     {true, {12500, 100}, 125}, {true, {121, 2}, 60},  // 60.5 rounds to even
    };
    for (const auto& c : cases) {
        ScreenSettings settings("Screen");
        settings.setFrameRateAutomatically = c.automatic;
        EXPECT_EQ(settings.ChooseFrameRate(c.display), c.expected)
            << c.display.numerator << "/" << c.display.denominator;
    }
}

TEST_F(InitialiserTest, ScreenSettingsSetSleepAndFrameRate) {
    ScreenSettings module("Screen");
    // 30 differs from the 60 that untouched settings give in the table above, so the check shows
    // that this value reached the platform.
    module.defaultFrameRate = ScreenSettings::AllowedFrameRates::Rate30;
    settings->modules.push_back(static_cast<InitModule*>(&module));
    MakeInitialiser("Init");
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    settings->modules.clear();
}

}  // namespace
