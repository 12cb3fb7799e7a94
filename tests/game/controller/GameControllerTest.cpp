// The game controller: the order it brings the game up in, the main-menu and
// direct starts, its first frame, what it does when a world has loaded, and
// the passages between worlds and back to the menu behind the overlay.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/player/PlayerSkins.h"
#include "game/analytics/FirebaseManager.h"
#include "game/control/UIGamepadButton.h"
#include "game/controller/GameController.h"
#include "game/core/audio/MusicSource.h"
#include "game/core/save/SaveController.h"
#include "game/core/startup/GameLoading.h"
#include "game/core/tween/Tween.h"
#include "game/core/ui/Overlay.h"
#include "game/enemies/EnemySpawnPoints.h"
#include "game/flow/GamePanelController.h"
#include "game/missions/MissionsController.h"
#include "game/navigation/DistanceToggle.h"
#include "game/pages/UIGame.h"
#include "game/pages/UIMainMenu.h"
#include "game/world/WorldBehavior.h"
#include "services/analytics/FakeAnalyticsService.h"
#include "services/core/Services.h"
#include "tests/fixtures/GameFixture.h"

using namespace Veltrane;
using testing_support::GameFixture;

namespace {

// Writes its step into the journal, with what the earlier steps have set up
// by then, and goes on as the controller would.
std::string Snapshot(const std::string& step) {
    std::string entry = step;
    // The suffixes are added in a fixed order, so the expected strings in the order test must list
    // them the same way. A step that finds none of the three set stays a bare name, such as
    // "music".
    if (UIController::uiController) entry += " +ui";
    if (FishingController::instance) entry += " +fishing";
    if (DiggingController::instance) entry += " +digging";
    return entry;
}
// The snapshot is taken at the moment of the call. Called ahead of the base initialisation, it
// therefore shows what the earlier steps left behind and nothing of the step being recorded.
void Record(const std::string& step) { GameFixture::Journal().push_back(Snapshot(step)); }

// The pattern of the recorders below: the override writes its journal entry first and then runs
// the real initialisation, so the steps after it find the controller set up as in the game.
// Dropping the base call would leave later controllers working against one that never came up.
class MusicRecorder : public DefaultMusicController {
    void Initialise() override {
        Record("music");
        DefaultMusicController::Initialise();
    }
};
class SkinsRecorder : public PlayerSkinsController {
    void Initialise() override {
        Record("skins");
        PlayerSkinsController::Initialise();
    }
};
class CurrenciesRecorder : public CurrenciesController {
    void Initialise() override {
        Record("currencies");
        CurrenciesController::Initialise();
    }
};
class ToolsRecorder : public UnlockableToolsController {
    void Initialise() override {
        Record("tools");
        UnlockableToolsController::Initialise();
    }
};
class EnergyRecorder : public EnergyController {
    void Initialise() override {
        Record("energy");
        EnergyController::Initialise();
    }
};
class EnvironmentRecorder : public EnvironmentController {
    void Initialise() override {
        Record("environment");
        EnvironmentController::Initialise();
    }
};
class UpgradesRecorder : public GlobalUpgradesController {
    void Initialise() override {
        Record("upgrades");
        GlobalUpgradesController::Initialise();
    }
};
// The odd spelling of the overridden method is that of the base class. With override on it,
// changing the spelling here alone would no longer compile.
class FloatingTextsRecorder : public FloatingTextController {
    void Inititalise() override {
        Record("floating texts");
        FloatingTextController::Inititalise();
    }
};
class WorldsRecorder : public WorldController {
    void Initialise() override {
        Record("worlds");
        WorldController::Initialise();
    }
};
class ParticlesRecorder : public ParticlesController {
    void Initialise() override {
        Record("particles");
        ParticlesController::Initialise();
    }
};
class GuidanceRecorder : public NavigationHelper {
    void Initialise() override {
        Record("guidance");
        NavigationHelper::Initialise();
    }
};
// Unlike the controllers above, this page does not run the base initialisation; it only marks when
// the pages' step happens. Showing and hiding report to the UI controller at once, without an
// animation, so the page counts as opened or closed straight away.
class PageRecorder : public UIPage {
    void Initialise() override { Record("pages"); }
    void PlayShowAnimation() override { UIController::OnPageOpened(this); }
    void PlayHideAnimation() override { UIController::OnPageClosed(this); }
};

class GameControllerTest : public GameFixture {
protected:
    std::filesystem::path SaveFile() const { return dataDir / "save"; }
};

// The components are added in another order than the one expected: worlds goes in second but must
// come up ninth, and skins is added late but must come up second. A controller that merely walked
// the components in order would fail here.
TEST_F(GameControllerTest, BringsTheControllersUpInItsFixedOrder) {
    addControllers = [this](engine::GameObject& holder) {
        holder.AddComponent<MusicRecorder>();
        auto* worldController = holder.AddComponent<WorldsRecorder>();
        // The databases are assigned while the holder is being filled, before the initialisation
        // steps that the recorders write down.
        worldController->database = &worlds;
        holder.AddComponent<CurrenciesRecorder>()->currenciesDatabase = &currencies;
        holder.AddComponent<UpgradesRecorder>();
        // Missions, fishing and digging are added without a recorder. Fishing and digging show up
        // through their instances in the snapshots, and missions are checked separately at the
        // end, since they must not be initialised yet.
        holder.AddComponent<MissionsController>();
        holder.AddComponent<ParticlesRecorder>();
        holder.AddComponent<GuidanceRecorder>();
        holder.AddComponent<FloatingTextsRecorder>();
        holder.AddComponent<ToolsRecorder>();
        holder.AddComponent<FishingController>();
        holder.AddComponent<DiggingController>();
        holder.AddComponent<SkinsRecorder>()->database = &content::PlayerSkins::Database();
        holder.AddComponent<EnergyRecorder>();
        holder.AddComponent<EnvironmentRecorder>();
        // A page to see the pages' initialisation step.
        engine::GameObject* canvas = engine::GameObject::Find("Main Canvas");
        // The result of the search is used without a check, so the canvas must already exist under
        // this exact name when the hook runs.
        engine::GameObject* page = engine::GameObject::Create("Recorded Page", canvas->transform());
        page->AddComponent<PageRecorder>();
    };
    LoadGame();

    // Step by step: which controller came up, and what was up by then (the
    // UI controller is step 2, the fishing and digging instances steps 8, 9).
    const std::vector<std::string> expected = {
        "music",
        "skins +ui",
        "currencies +ui",
        "tools +ui",
        "energy +ui",
        "environment +ui",
        "upgrades +ui +fishing +digging",
        "floating texts +ui +fishing +digging",
        "worlds +ui +fishing +digging",
        "pages +ui +fishing +digging",
        "particles +ui +fishing +digging",
        "guidance +ui +fishing +digging",
    };
    // Comparing the whole list catches a missing, extra or repeated step as well as two steps that
    // changed places.
    EXPECT_EQ(GameFixture::Journal(), expected);
    EXPECT_TRUE(log->Contains("[WorldController]: loading world 'a'")) << "then the current world";
    EXPECT_TRUE(GameLoading::IsReadyToHide()) << "and last the loading screen may go";
    EXPECT_FALSE(MissionsController::isInitialised()) << "missions wait for a world";
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(GameControllerTest, StartsOnTheMainMenuOrInTheCurrentWorld) {
    struct Case {
        bool useMainMenu;
        bool worldLoaded;
        bool menuShown;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, true, false}}) {
        SCOPED_TRACE(c.useMainMenu ? "main menu" : "direct");
        // Each row needs a game that has not started yet, so the fixture is taken down and set up
        // again by hand. The calls stay paired: the framework's own set-up is closed by the first
        // pass, and the set-up of the last pass is closed by the framework.
        TearDown();
        SetUp();
        // Set between the fresh set-up and the load, so the row's choice is in place when the game
        // starts.
        gameData.useMainMenu = c.useMainMenu;
        LoadGame();
        RunSeconds(0.5f);
        EXPECT_EQ(engine->GetSceneByName(kWorldAScene) != nullptr, c.worldLoaded);
        EXPECT_EQ(UIController::GetPage<UIMainMenu>()->IsPageDisplayed(), c.menuShown);
        // The game page goes with the world, so the same flag answers for both: in the direct row
        // the scene is loaded and the page shown, in the menu row neither.
        EXPECT_EQ(UIController::GetPage<UIGame>()->IsPageDisplayed(), c.worldLoaded);
        // The menu plays the default music, and so does a world without its own.
        EXPECT_EQ(MusicSource::activeMusicSource, DefaultMusicController::MusicSource.get());
        EXPECT_EQ(MusicSource::defaultMusicSource, DefaultMusicController::MusicSource.get());
        EXPECT_TRUE(GameLoading::IsReadyToHide());
    }
}

TEST_F(GameControllerTest, AMissingControllerIsLoggedAndTheRestStillComesUp) {
    addControllers = [this](engine::GameObject& holder) {
        AddAllControllers(holder);
        // Removed at once rather than at a later point in the frame, so the holder no longer has
        // the two components when the controller looks for them.
        engine::Object::DestroyImmediate(holder.GetComponent<FishingController>());
        engine::Object::DestroyImmediate(holder.GetComponent<EnvironmentController>());
    };
    gameData.enemiesDatabase = nullptr;  // and no enemies database either
    LoadGameAndWorld();

    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Scripts Holder doesn't have FishingController script added to it"));
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Scripts Holder doesn't have EnvironmentController script added to it"));
    // Exactly two: the null enemies database adds no error of its own, and the steps that go on
    // without fishing and environment cause none either.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2);
    EXPECT_FALSE(GameController::fishingController);
    EXPECT_TRUE(GameController::worldController);
    EXPECT_TRUE(WorldController::CurrentPlayer) << "the world still loads";
}

TEST_F(GameControllerTest, TheSettingsInitialiseTheirEnemiesDatabase) {
    LoadGame();
    EXPECT_TRUE(enemies.IsInitialised());
    // Compares addresses: the controller hands out the very settings object it was given, not a
    // copy, so changes made to it by a test are seen.
    EXPECT_EQ(GameController::Data(), &gameData);
}

TEST_F(GameControllerTest, FirstFrameRaisesTheLoadingCoverSwitchesSpawnPointsOnAndReportsTheStart) {
    // The analytics reporter comes from an earlier scene and is kept across loads;
    // its dependency check has answered by the time the game starts.
    auto analytics = std::make_shared<services::FakeAnalyticsService>();
    // The order matters: the service is installed first, then the reporter is created, then one
    // frame passes, and only then is the dependency check answered. That puts the answer before
    // the game start, which is the situation described above.
    services::Services::InstallAnalytics(analytics);
    engine::GameObject::Create("Analytics")->AddComponent<FirebaseManager>();
    engine->Step(kFrame);
    analytics->CompleteCheck(services::DependencyStatus::Available);

    LoadGame();
    const GameController& game = *GameController::instance;
    EXPECT_FALSE(game.isNight);
    EXPECT_FALSE(game.isInside);
    EXPECT_FALSE(game.isFireActive);

    // The panels and the spawn-point switch sit in the game scene beside it.
    engine::Ref<engine::GameObject> cover = engine::GameObject::Create("Asset Loading");
    // Switched off beforehand, as is the spawn point below; otherwise finding them active later
    // would prove nothing about the first frame.
    cover->SetActive(false);
    engine::GameObject::Create("Panels")->AddComponent<GamePanelController>()->AssetLoading = cover;
    engine::Ref<engine::GameObject> spawnPoint = engine::GameObject::Create("Spawn Point");
    spawnPoint->SetActive(false);
    engine::GameObject::Create("Spawn Points")->AddComponent<EnemySpawnPoints>()->SpawnPoints = {spawnPoint};
    // Also shows that loading the game has not yet run the first-frame work, so the objects
    // created since then are in time to be found by it.
    EXPECT_TRUE(analytics->Events().empty()) << "nothing before the first frame";

    engine->Step(kFrame);
    // The full list is compared, so a second start event or any other event in the same frame
    // fails too.
    EXPECT_EQ(analytics->EventNames(), std::vector<std::string>{"gameplay_start"});
    ASSERT_TRUE(cover && spawnPoint);
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_TRUE(spawnPoint->activeSelf());
}

// The counterpart of the test above: none of the three optional partners is created, and the first
// frame must pass without an error for any of them.
TEST_F(GameControllerTest, FirstFrameWithoutPanelsSpawnPointsOrAnalyticsSkipsThemQuietly) {
    LoadGame();
    engine->Step(kFrame);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(log->Contains("gameplay_start"));
}

TEST_F(GameControllerTest, ALoadedWorldOpensTheGamePageAndStartsFishingMissionsAndDigging) {
    buildWorldA = [](content::WorldBuilder& world) {
        // The value 5 is read back from the digging controller further down, which shows that the
        // settings of the loaded world reached it.
        world.Root().diggingSpawnSettings.maxActivePoints = 5;
        engine::GameObject* holder = engine::GameObject::Create("Missions", world.Root().transform());
        // Both missions are children of the holder in this order, and the order decides which one
        // becomes active: "first", not "second".
        for (const char* id : {"first", "second"})
            engine::GameObject::Create(id, holder->transform())->AddComponent<Mission>()->id = id;
        world.Root().missionsHolder = holder->AddComponent<MissionsHolder>();
    };
    LoadGame();
    // Stepping stops on the first frame in which the world is there. Running for a fixed time
    // could go past the short stretch in which the missions are initialised but none is active
    // yet, and that is checked below.
    ASSERT_TRUE(StepUntil([] { return WorldController::WorldBehavior() != nullptr; }));
    EXPECT_TRUE(UIController::GetPage<UIGame>()->IsPageDisplayed());
    EXPECT_EQ(GameController::fishingController->SpawnCount(), 1);
    EXPECT_TRUE(MissionsController::isInitialised());
    EXPECT_EQ(MissionsController::MissionsCount(), 2);
    EXPECT_TRUE(GameController::diggingController->IsActive());
    EXPECT_EQ(GameController::diggingController->Settings().MaxActivePoints(), 5);
    EXPECT_EQ(MissionsController::ActiveMission(), nullptr) << "the next mission waits for the mesh";

    ASSERT_TRUE(StepUntil([] { return MissionsController::ActiveMission() != nullptr; }));
    EXPECT_EQ(MissionsController::ActiveMission()->id, "first");
}

// The default world has no missions holder. The missions controller then stays uninitialised even
// though a world has loaded, and asking it for the active mission must still give null.
TEST_F(GameControllerTest, AWorldWithoutMissionsLoadsWithNoneAndStartsNone) {
    LoadGameAndWorld();
    RunSeconds(0.5f);
    EXPECT_FALSE(MissionsController::isInitialised());
    EXPECT_EQ(MissionsController::ActiveMission(), nullptr);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(GameControllerTest, UnloadingAWorldStopsEveryTweenAndTheWorldServices) {
    LoadGameAndWorld();
    bool lateCallRan = false;
    // Due after 1 s, while the test runs on for 1.5 s after the unload. A call that survived would
    // therefore have run by the time the flag is read.
    Tween::DelayedCall(1.0f, [&] { lateCallRan = true; });
    // Stays at -1 unless the completion callback runs; any frame number of 0 or more later proves
    // that it did.
    int unloadedAt = -1;
    GameController::UnloadWorld([&] { unloadedAt = static_cast<int>(engine->clocks().frameCount); });

    // Right away: the texts in flight are taken back along with their tweens.
    EXPECT_EQ(FloatingTextController::UnloadCount(), 1);
    EXPECT_EQ(NavigationHelper::UnloadCount(), 1);
    EXPECT_FALSE(DistanceToggle::IsInitialised());
    EXPECT_EQ(ParticlesController::ClearCount(), 1);
    EXPECT_EQ(FishingController::UnloadCount(), 1);
    EXPECT_FALSE(GameController::diggingController->IsActive());
    EXPECT_EQ(DiggingController::UnloadCount(), 1);

    RunSeconds(1.5f);
    EXPECT_FALSE(lateCallRan) << "a delayed call pending at unload never runs";
    EXPECT_GE(unloadedAt, 0);
    EXPECT_EQ(engine->GetSceneByName(kWorldAScene), nullptr);
}

TEST_F(GameControllerTest, ASwitchSavesUnloadsThenLoadsTheNewWorldBehindTheOverlay) {
    buildWorldA = [](content::WorldBuilder& world) {
        // Each world carries an element that writes its waking, loading and unloading to the
        // journal under its label. This lets the two worlds' events be put in order against the
        // callbacks.
        engine::GameObject::Create("Element A", world.Root().transform())
            ->AddComponent<testing_support::JournalElement>()
            ->label = "a";
    };
    buildWorldB = [](content::WorldBuilder& world) {
        engine::GameObject::Create("Element B", world.Root().transform())
            ->AddComponent<testing_support::JournalElement>()
            ->label = "b";
    };
    LoadGameAndWorld();
    auto journal = [](const std::string& entry) { GameFixture::Journal().push_back(entry); };
    // The overlay is timed on the unscaled clock, so all three readings are taken from it.
    const double start = engine->clocks().unscaledTime;
    double unloadedAt = 0;
    double shownAt = 0;
    GameController::LoadWorld(
        kWorldB,
        [&] {
            journal("old world unloaded");
            unloadedAt = engine->clocks().unscaledTime;
            EXPECT_EQ(engine->GetSceneByName(kWorldAScene), nullptr) << "the old scene is gone first";
        },
        [&] {
            journal("new world shown");
            shownAt = engine->clocks().unscaledTime;
        });

    // The overlay takes 0.3 s to come in, so at 0.25 s it is still on its way and neither the save
    // nor the unload may have begun.
    RunSeconds(0.25f);
    EXPECT_EQ(GameFixture::JournalIndex("a unloaded"), -1) << "nothing goes while the overlay comes in";
    EXPECT_FALSE(log->Contains("Game is saved!"));
    RunSeconds(1.5f);

    // Saved, then unloaded, then the old scene gone, then the new one asked for.
    const int saved = LogIndex("[Save Controller]: Game is saved!");
    const int unloading = LogIndex("[WorldController]: unloading world 'a'");
    const int loading = LogIndex("[WorldController]: loading world 'b'");
    // One check for presence is enough. An entry that was not found has index -1, so with the save
    // at 0 or later the two comparisons below can only hold if the other entries exist as well.
    ASSERT_GE(saved, 0);
    EXPECT_LT(saved, unloading);
    EXPECT_LT(unloading, loading);
    EXPECT_LT(GameFixture::JournalIndex("a unloaded"), GameFixture::JournalIndex("old world unloaded"));
    EXPECT_LT(GameFixture::JournalIndex("old world unloaded"), GameFixture::JournalIndex("b woke"));
    EXPECT_LT(GameFixture::JournalIndex("b loaded"), GameFixture::JournalIndex("new world shown"));
    // Each overlay step takes its 0.3 s, to within the frame it starts in.
    EXPECT_GE(unloadedAt - start, GameController::kOverlayDuration - kFrame - 1e-6);
    EXPECT_GE(shownAt - unloadedAt, GameController::kOverlayDuration - kFrame - 1e-6);
    // The two overlay steps take 0.6 s together, which leaves 0.4 s for unloading the old scene
    // and loading the new one.
    EXPECT_LT(shownAt - start, 1.0);

    // The save may still be on its way to the disk, so the pending writes must finish before the
    // file is looked for.
    SaveController::WaitForPendingWrites();
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    EXPECT_EQ(WorldController::worldGlobalSave->worldID, kWorldB);
    EXPECT_EQ(WorldController::CurrentWorld()->ID(), kWorldB);
    EXPECT_TRUE(SaveController::IsSaveRequired()) << "the new world id is written with the next save";
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(GameControllerTest, ReturningToTheMenuLeavesOnlyTheMenuButtonsAndTheDefaultMusic) {
    LoadGameAndWorld();
    // Clears the tags first so that exactly Game and Popup are set before the return. The check
    // below then shows that the menu replaces the active tags and does not just add its own to
    // them.
    UIGamepadButton::DisableAllTags();
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Game | UIGamepadButtonTag::Popup);
    GameController::OpenMainMenu();
    RunSeconds(1.5f);

    EXPECT_EQ(UIGamepadButton::ActiveButtonTags, UIGamepadButtonTag::MainMenu);
    EXPECT_TRUE(UIController::GetPage<UIMainMenu>()->IsPageDisplayed());
    EXPECT_EQ(MusicSource::activeMusicSource, DefaultMusicController::MusicSource.get());
    EXPECT_EQ(engine->GetSceneByName(kWorldAScene), nullptr);
    EXPECT_TRUE(log->Contains("[Save Controller]: Game is saved!"));

    // And the menu's play button loads the current world again.
    GameController::LoadCurrentWorld();
    ASSERT_TRUE(StepUntil([this] { return engine->GetSceneByName(kWorldAScene) != nullptr; }));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(GameControllerTest, ASwitchWithNoWorldLoadedStillGoesOnToTheNewWorld) {
    // Starting on the menu leaves no world scene loaded, so the unload half of the switch has
    // nothing to work on.
    gameData.useMainMenu = true;
    LoadGame();
    std::vector<std::string> steps;
    // The unload fails and logs an error, yet both callbacks must still run, and in this order;
    // the second one comes only after the new world has been asked for.
    GameController::LoadWorld(
        kWorldB, [&] { steps.push_back("unloaded"); }, [&] { steps.push_back("shown"); });
    RunSeconds(1.5f);
    EXPECT_EQ(steps, (std::vector<std::string>{"unloaded", "shown"})) << "the overlay does not stay up";
    EXPECT_NE(engine->GetSceneByName(kWorldBScene), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[WorldController]: no world scene is loaded to unload"));
}

}  // namespace
