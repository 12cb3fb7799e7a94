// The start-up screen, the loading panel, the level select, the internet
// notice and the music button, on small scenes of their own.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/BackgroundMusic.h"
#include "game/flow/InitialLoading.h"
#include "game/flow/LevelSlection.h"
#include "game/flow/Loading.h"
#include "game/flow/MusicOnOff.h"
#include "game/flow/NetCheck.h"
#include "tests/fixtures/EngineTest.h"

namespace {

// One simulated frame; RunSeconds advances the clocks in whole steps of this length.
constexpr float kFrame = 1.0f / 60.0f;

class SceneFlowTest : public testing_support::EngineTest {
protected:
    // Each scene is a stub holding one root object named after it, so a test can tell where a load
    // ended by the active scene's name alone. The loader captures its label by value because it
    // runs long after the loop variable is gone. Every test starts in "Here".
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"Here", "MainMenu", "Next", "GamePlay"}) {
            const std::string label = name;
            engine->RegisterScene(
                label, -1, [label](engine::Scene& scene) { engine::GameObject::Create(label + " root", &scene); });
        }
        engine->LoadScene("Here");
    }
    std::string Active() const { return engine->activeScene()->name(); }
    // The loop watches unscaled time, so it ends even when a test has set the time scale to 0;
    // scaled time would stand still and the loop would never finish. The 1e-6 s taken off keeps a
    // rounding error in the summed frames from costing one more step: 0.2 s is 12 frames, not 13.
    void RunSeconds(double seconds) {
        const double end = engine->clocks().unscaledTime + seconds - 1e-6;
        while (engine->clocks().unscaledTime < end) engine->Step(kFrame);
    }
};

TEST_F(SceneFlowTest, TheStartUpScreenOpensTheMainMenuAfterSixAndAHalfSecondsOfRealTime) {
    engine::GameObject::Create("Startup")->AddComponent<InitialLoading>();
    // With the game stopped, only a wait counted in real time can run out. The two runs below look
    // at 6.4 s and at 6.6 s, on either side of the 6.5 s.
    engine::Time::setTimeScale(0.0f);
    RunSeconds(6.4);
    EXPECT_EQ(Active(), "Here");
    RunSeconds(0.2);
    EXPECT_EQ(Active(), "MainMenu");
}

// The load is ready long before the bar is full; the bar fills over 5 s of
// real time with the game stopped, and only then does the scene come in.
TEST_F(SceneFlowTest, TheLoadingBarFillsInFiveSecondsOfRealTimeAndOnlyThenLetsTheSceneIn) {
    engine::GameObject* panel = engine::GameObject::Create("Loading Panel");
    // The panel stays inactive until the bar and the next scene are assigned, because activating
    // it is what starts the loading. The later SetActive(true) therefore has to come last.
    panel->SetActive(false);
    auto* loading = panel->AddComponent<Loading>();
    auto* bar = engine::GameObject::Create("Bar", panel->transform())->AddComponent<engine::Image>();
    bar->setFillAmount(0.0f);
    loading->LoadingIMG = bar;
    loading->NextScene = "Next";
    // The scene change destroys the panel, after which the raw pointers to the loading and the bar
    // must not be used. This reference can still be asked whether the component lives.
    const engine::Ref<Loading> alive(loading);
    engine::Time::setTimeScale(0.0f);
    panel->SetActive(true);

    // After 1 of 5 seconds the bar stands at 1/5 = 0.2, while the load itself already waits at
    // 0.9.
    RunSeconds(1.0);
    ASSERT_TRUE(loading->async);
    EXPECT_FLOAT_EQ(loading->async->progress(), 0.9f) << "loaded, held back";
    EXPECT_NEAR(bar->fillAmount(), 0.2f, 0.01f);
    EXPECT_TRUE(loading->oneCall);
    // This brings the total to 4.95 s, where the bar is at about 0.99 and the old scene is still
    // active. The next 0.1 s carries it past 5 s.
    RunSeconds(3.95);
    EXPECT_EQ(Active(), "Here");
    EXPECT_LT(bar->fillAmount(), 1.0f);
    RunSeconds(0.1);
    EXPECT_EQ(Active(), "Next");
    EXPECT_FALSE(alive) << "the panel went with its scene";
}

// The level select opens the levels up to the stored highest completed one
// and marks that one; a stored value beyond the levels or below zero opens
// only the levels that exist.
TEST_F(SceneFlowTest, TheLevelSelectOpensTheCompletedLevelsWithinTheOnesThereAre) {
    struct Case {
        const char* name;
        int stored;  // -100: not stored
        // Index of the last level expected to be open, counted from 0. With three levels a stored
        // 7 is held to 2, and a stored -4 is raised to 0, so the first level is open in every
        // case.
        int openUpTo;
    };
    const Case cases[] = {{"nothing stored", -100, 0}, {"one", 1, 1}, {"beyond the last", 7, 2}, {"negative", -4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preferences outlast the objects of a case, so the value left by the previous one has to
        // go first.
        engine::Preferences::DeleteKey(LevelSlection::kLevelCompleteKey);
        if (c.stored != -100) engine::Preferences::SetInt(LevelSlection::kLevelCompleteKey, c.stored);
        engine::GameObject* root = engine::GameObject::Create("Level Select");
        // Built inactive, so that the select finds its list of levels filled when it is switched
        // on.
        root->SetActive(false);
        auto* select = root->AddComponent<LevelSlection>();
        std::vector<engine::GameObject*> levels;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* level = engine::GameObject::Create("Level", root->transform());
            // Each level starts closed: button off, lock shown, mark hidden. Whatever is open
            // afterwards was opened by the select, and a level it should leave alone stays locked.
            level->AddComponent<engine::Button>()->setInteractable(false);
            // The order of the three children matters, as the lock and the mark are found by child
            // index and not by name.
            for (const char* child : {"Current", "Caption", "Lock"}) {
                engine::GameObject::Create(child, level->transform())->SetActive(std::string(child) != "Current");
            }
            select->Levels.push_back(level);
            levels.push_back(level);
        }
        root->SetActive(true);
        engine->Step(kFrame);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // With 1 stored, levels 0 and 1 are open without a lock, level 2 keeps its lock, and
            // only level 1 carries the mark.
            const bool open = i <= c.openUpTo;
            EXPECT_EQ(levels[i]->GetComponent<engine::Button>()->interactable(), open);
            EXPECT_EQ(levels[i]->transform()->GetChild(LevelSlection::kLockChild)->gameObject()->activeSelf(), !open);
            EXPECT_EQ(levels[i]->transform()->GetChild(LevelSlection::kCurrentMarkChild)->gameObject()->activeSelf(),
                      i == c.openUpTo);
        }
        engine::Object::Destroy(root);
        engine->Step(kFrame);
    }
}

TEST_F(SceneFlowTest, ALevelIsStoredAndLoadedBehindTheLoadingPanelAndBackReloadsTheMenu) {
    engine::GameObject* panel = engine::GameObject::Create("Loading Panel");
    panel->SetActive(false);
    // No bar is assigned to this panel, so the load also has to get through without one.
    panel->AddComponent<Loading>();
    auto* select = engine::GameObject::Create("Level Select")->AddComponent<LevelSlection>();
    select->LoadingP = panel;
    engine->Step(kFrame);
    // Choosing a level stores its number, names the next scene and shows the panel within the call
    // itself; the checks below run before another frame does.
    select->Level_No(2);
    EXPECT_EQ(engine::Preferences::GetInt(LevelSlection::kLevelNoKey), 2);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->GetComponent<Loading>()->NextScene, "GamePlay");
    // Long enough for the 5 s the loading panel holds the scene back.
    RunSeconds(5.2);
    EXPECT_EQ(Active(), "GamePlay");

    // The first select belonged to the scene that was just replaced, so going back needs a new one
    // in the current scene.
    auto* again = engine::GameObject::Create("Level Select")->AddComponent<LevelSlection>();
    again->BACK();
    engine->Step(kFrame);
    EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(SceneFlowTest, TheInternetNoticeFollowsTheReachabilityOnChangesOnly) {
    engine::GameObject* notice = engine::GameObject::Create("No Internet");
    notice->SetActive(false);
    auto* check = engine::GameObject::Create("Net Check")->AddComponent<NetCheck>();
    check->noInternetPanelPrefab = notice;
    // Set before the first look, so that look already finds the device offline.
    engine::Application::SetInternetReachability(engine::InternetReachability::NotReachable);
    RunSeconds(2.9);
    EXPECT_FALSE(notice->activeSelf()) << "the first look comes after 3 s";
    // The device stays offline for all of this time. The single log line counted below shows that
    // the notice is tied to the change and is not repeated by later looks.
    RunSeconds(30.0);
    EXPECT_TRUE(notice->activeSelf());
    // Counts whole messages that are equal to the line, over everything logged since the test
    // began.
    auto count = [&](const char* line) {
        int n = 0;
        for (const engine::LogEntry& entry : log->Entries()) n += entry.message == line;
        return n;
    };
    EXPECT_EQ(count("No Internet - Panel Shown"), 1) << "an offline device is told once";
    engine::Application::SetInternetReachability(engine::InternetReachability::ReachableViaLocalAreaNetwork);
    RunSeconds(9.0);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(count("Internet Back - Panel Hidden"), 1);
}

TEST_F(SceneFlowTest, TheMusicButtonPausesAndResumesTheKeptMusicAndShowsWhichItDid) {
    // The clip and the sprites are locals handed over by address, so they have to outlive every
    // use the components make of them.
    engine::AudioClip clip{"Music", 60.0f};
    engine::Sprite on{"On"}, off{"Off"};
    engine::GameObject* musicObject = nullptr;
    {
        engine::Engine::BuildScope scope(*engine);
        musicObject = engine::GameObject::Create("Music");
        musicObject->AddComponent<engine::AudioSource>()->setClip(&clip);
        musicObject->AddComponent<BackgroundMusic>();
    }
    engine::GameObject* buttonObject = engine::GameObject::Create("Music Button");
    auto* image = buttonObject->AddComponent<engine::Image>();
    auto* toggle = buttonObject->AddComponent<MusicOnOff>();
    toggle->RefBtn = buttonObject->AddComponent<engine::Button>();
    // Neither picture is assigned yet, so the press ends in a warning. The same button works below
    // once they are set and a frame has passed.
    toggle->ToggleMusic();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "AudioSource or Imgref is not assigned."));

    toggle->Imgref1 = &on;
    toggle->Imgref2 = &off;
    // The toggle has its audio source by the end of this frame; nothing in the test assigns it.
    engine->Step(kFrame);
    auto* source = musicObject->GetComponent<engine::AudioSource>();
    ASSERT_EQ(toggle->audioSource.get(), source) << "taken from the kept music";
    ASSERT_TRUE(source->isPlaying());
    // The music lives in the persistent scene and not in the active one, which is how it outlasts
    // a scene change.
    EXPECT_EQ(musicObject->scene(), engine->persistentScene());
    // The music is playing, so the first press pauses it and shows the second picture; the next
    // press resumes it and brings the first picture back.
    toggle->ToggleMusic();
    EXPECT_TRUE(source->isPaused());
    EXPECT_EQ(image->sprite(), &off);
    toggle->ToggleMusic();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(image->sprite(), &on);
}

}  // namespace
