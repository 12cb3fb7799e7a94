// The game scene's overlay panels: what each one switches when it opens and
// when play resumes, which of them ask for an interstitial, and the revive
// panel's rewarded ad, all through the fake ad network and analytics.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "game/ads/TimerAd.h"
#include "game/analytics/FirebaseManager.h"
#include "game/controller/GameController.h"
#include "game/enemies/EnemySpawnPoints.h"
#include "game/flow/GamePanelController.h"
#include "game/flow/Loading.h"
#include "services/analytics/FakeAnalyticsService.h"
#include "tests/game/ads/AdHubFixture.h"

namespace {

using ads_testing::kInter;
using ads_testing::kRewardedInter;
using Veltrane::GameController;
using Veltrane::GamePanelController;

class GamePanelControllerTest : public ads_testing::AdHubTest {
protected:
    void SetUp() override {
        AdHubTest::SetUp();
        analytics = std::make_shared<services::FakeAnalyticsService>();
        services::Services::InstallAnalytics(analytics);
    }

    // The game scene's services beside the panels: a hub with both
    // interstitials loaded and forced ads allowed, the remote switches, the
    // ad break timer, one spawn point, analytics and the game controller.
    void Build(bool gameplayad, bool pausead) {
        MakeHub();
        RemoteConfigurationSetting* holder = MakeHolder(true);
        holder->gameplayad = gameplayad;
        holder->pausead = pausead;
        {
            engine::Engine::BuildScope scope(*engine);
            engine::GameObject::Create("Analytics")->AddComponent<FirebaseManager>();
            timer = engine::GameObject::Create("Timer")->AddComponent<TimerAd>();
            spawnPoint = engine::GameObject::Create("Spawn Point");
            engine::GameObject::Create("Spawn Points")->AddComponent<EnemySpawnPoints>()->SpawnPoints = {spawnPoint};
            // Its own start-up is not what these tests are about.
            engine::GameObject* holderObject = engine::GameObject::Create("Game");
            holderObject->SetActive(false);
            GameController::instance = holderObject->AddComponent<GameController>();

            engine::GameObject* root = engine::GameObject::Create("Panels");
            panels = root->AddComponent<GamePanelController>();
            for (auto* field : {&panels->GameComp, &panels->GameFail, &panels->GamePause, &panels->GameRevive,
                                &panels->AssetLoading, &panels->Transition, &panels->claim}) {
                *field = engine::GameObject::Create("Panel", root->transform());
                (*field)->SetActive(false);
            }
            panels->LoadingPanel = engine::GameObject::Create("Loading Panel", root->transform());
            panels->LoadingPanel->AddComponent<Loading>();
            panels->LoadingPanel->SetActive(false);
        }
        StartAndInitialise();
        analytics->CompleteCheck(services::DependencyStatus::Available);
        network->SucceedLoad(kInter);
        network->SucceedLoad(kRewardedInter);
        Frames(1);
    }

    size_t Interstitials() const { return network->log().CallsOf("ShowInterstitial").size(); }
    std::vector<std::string> Events() const { return FirebaseManager::instance->SentEvents(); }
    static void StandAtTheFire() { GameController::instance->isInside = true; }
    static bool Inside() { return GameController::instance->isInside; }

    std::shared_ptr<services::FakeAnalyticsService> analytics;
    GamePanelController* panels = nullptr;
    TimerAd* timer = nullptr;
    engine::Ref<engine::GameObject> spawnPoint;
};

// Every opener shows its panel, stops the spawn points, takes the player out
// of the fire's area and reports itself; the timer and the interstitial go by
// the panel and the remote switches.
TEST_F(GamePanelControllerTest, EachOpeningPanelStopsTheSpawnPointsAndAsksForAnInterstitialAsItsSwitchesSay) {
    using Open = void (GamePanelController::*)();
    struct Case {
        const char* name;
        Open open;
        engine::Ref<engine::GameObject> GamePanelController::*panel;
        bool gameplayad, pausead;
        size_t interstitials;
        bool timerPaused;
        const char* event;
    };
    const Case cases[] = {
        {"complete", &GamePanelController::GameCompOn, &GamePanelController::GameComp, true, false, 1, false,
         "game_comp"},
        {"complete, no gameplay ads", &GamePanelController::GameCompOn, &GamePanelController::GameComp, false, true, 0,
         false, "game_comp"},
        {"fail", &GamePanelController::GameFailOn, &GamePanelController::GameFail, true, false, 1, true, "game_fail"},
        {"pause", &GamePanelController::GamePauseOn, &GamePanelController::GamePause, true, true, 1, true,
         "game_pause"},
        {"pause without its switch", &GamePanelController::GamePauseOn, &GamePanelController::GamePause, true, false, 0,
         true, "game_pause"},
        {"pause without gameplay ads", &GamePanelController::GamePauseOn, &GamePanelController::GamePause, false, true,
         0, true, "game_pause"},
        {"revive", &GamePanelController::GameReviveOn, &GamePanelController::GameRevive, true, true, 0, true, "revive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.gameplayad, c.pausead);
        StandAtTheFire();
        // Through std::invoke: GCC's vptr check misreads `panels->*c.open`
        // inside a fixture as an access to the fixture and reports it.
        std::invoke(c.open, *panels);
        Frames(1);
        EXPECT_TRUE(std::invoke(c.panel, *panels)->activeSelf());
        EXPECT_EQ(Interstitials(), c.interstitials);
        EXPECT_EQ(timer->isPaused, c.timerPaused);
        EXPECT_FALSE(spawnPoint->activeSelf());
        EXPECT_FALSE(Inside());
        EXPECT_EQ(Events(), std::vector<std::string>{c.event});
        EXPECT_FALSE(panels->GamePause->activeSelf() && c.panel != &GamePanelController::GamePause)
            << "no other panel opens";
        TearDown();
        SetUp();
    }
}

TEST_F(GamePanelControllerTest, ResumeAndRestartPutPlayBackAndOpeningPanelsLeaveTheTimeRunning) {
    Build(false, false);
    engine::Time::setTimeScale(0.5f);
    panels->GamePauseOn();
    panels->GameFailOn();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f) << "no panel stops the game";
    EXPECT_EQ(engine::Preferences::GetInt(GamePanelController::kReviveKey), GamePanelController::kReviveValue);

    panels->Resume();
    EXPECT_FALSE(panels->GamePause->activeSelf());
    EXPECT_TRUE(panels->GameFail->activeSelf()) << "closing one panel closes no other";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(timer->isPaused);
    EXPECT_TRUE(spawnPoint->activeSelf());

    engine::Preferences::SetInt(GamePanelController::kFreeChanceKey, 2);
    panels->GameCompOn();
    panels->Restart();
    EXPECT_FALSE(panels->GameFail->activeSelf());
    EXPECT_FALSE(panels->GameComp->activeSelf());
    EXPECT_TRUE(spawnPoint->activeSelf());
    EXPECT_EQ(engine::Preferences::GetInt(GamePanelController::kFreeChanceKey), 0) << "the torch's free lights again";
}

// With a rewarded ad ready the revive button shows it and the panel stays
// until its reward; without one it closes at once. It reports either way.
TEST_F(GamePanelControllerTest, ReviveShowsTheRewardedAdWhenOneIsReadyAndClosesAtOnceOtherwise) {
    Build(false, false);
    panels->GameReviveOn();
    panels->Revive();
    ASSERT_EQ(network->log().CallsOf("ShowInterstitial").size(), 1u) << "the rewarded interstitial";
    EXPECT_EQ(network->log().CallsOf("ShowInterstitial").front().args.front(), kRewardedInter);
    EXPECT_TRUE(panels->GameRevive->activeSelf()) << "not before the reward";
    EXPECT_TRUE(timer->isPaused);
    network->Hide(kRewardedInter);
    Frames(1);
    EXPECT_FALSE(panels->GameRevive->activeSelf());
    EXPECT_FALSE(timer->isPaused);
    EXPECT_TRUE(spawnPoint->activeSelf());

    // The reloads have not come in: nothing is ready.
    panels->GameReviveOn();
    panels->Revive();
    EXPECT_FALSE(panels->GameRevive->activeSelf());
    EXPECT_EQ(network->log().CallsOf("ShowInterstitial").size(), 1u);
    EXPECT_EQ(Events(), (std::vector<std::string>{"revive", "revive", "revive", "revive"}));
}

// Something on the revive panel that reads the time scale as the panel closes.
class TimeScaleAtClose : public engine::Component {
public:
    float seen = -1.0f;

protected:
    void OnDisable() override { seen = engine::Time::timeScale(); }
};

// Whether the revive panel closes on the reward or at once, play runs again
// before it goes, also when something had frozen the game meanwhile.
TEST_F(GamePanelControllerTest, TheRevivePanelClosesOnARunningGame) {
    Build(false, false);
    TimeScaleAtClose* probe = nullptr;
    {
        engine::Engine::BuildScope scope(*engine);
        probe = panels->GameRevive->AddComponent<TimeScaleAtClose>();
    }
    for (const bool adReady : {true, false}) {
        SCOPED_TRACE(adReady ? "closed by the reward" : "closed at once");
        probe->seen = -1.0f;
        panels->GameReviveOn();
        engine::Time::setTimeScale(0.0f);
        panels->Revive();
        if (adReady) {
            ASSERT_TRUE(panels->GameRevive->activeSelf());
            network->Hide(kRewardedInter);
            Frames(1);
        }
        EXPECT_FALSE(panels->GameRevive->activeSelf());
        EXPECT_EQ(probe->seen, 1.0f);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

TEST_F(GamePanelControllerTest, HomeOpensTheLoadingPanelForTheMainMenuAndPlayGoesOnMeanwhile) {
    Build(false, false);
    panels->GamePauseOn();
    panels->Home();
    EXPECT_TRUE(panels->LoadingPanel->activeSelf());
    EXPECT_EQ(panels->LoadingPanel->GetComponent<Loading>()->NextScene, "Mainmenu");
    EXPECT_FALSE(timer->isPaused);
    EXPECT_TRUE(spawnPoint->activeSelf());
    panels->OffAllPanel();
    EXPECT_FALSE(panels->GamePause->activeSelf());
    EXPECT_FALSE(panels->LoadingPanel->activeSelf());
}

TEST_F(GamePanelControllerTest, TheTransitionAndTheClaimPromptCloseThemselvesInGameTime) {
    Build(false, false);
    panels->TransitionOn();
    panels->AxeTime();
    engine::Time::setTimeScale(0.0f);
    Frames(20);
    EXPECT_TRUE(panels->Transition->activeSelf()) << "stopped time holds them";
    engine::Time::setTimeScale(1.0f);
    Frames(7);  // 1.75 s
    EXPECT_FALSE(panels->Transition->activeSelf());
    EXPECT_TRUE(panels->claim->activeSelf());
    Frames(6);  // 3.25 s
    EXPECT_FALSE(panels->claim->activeSelf());
}

// A panel left over while the game scene goes has no game controller to
// write to: opening it must not fail.
TEST_F(GamePanelControllerTest, PanelsOpenWithNoGameControllerAndNoServices) {
    engine::Engine::BuildScope scope(*engine);
    auto* lone = engine::GameObject::Create("Panels")->AddComponent<GamePanelController>();
    lone->GamePause = engine::GameObject::Create("Pause");
    lone->GameRevive = engine::GameObject::Create("Revive");
    lone->GamePauseOn();
    lone->GameReviveOn();
    lone->Revive();
    lone->Home();
    lone->TorchOn();
    EXPECT_FALSE(lone->GameRevive->activeSelf());
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

}  // namespace
