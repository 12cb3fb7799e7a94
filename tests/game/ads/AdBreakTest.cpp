// The timed ad break: the countdown in game time with its text, its interval
// from the remote holder (and its own when that is unusable), the pauses, no
// break while ads are removed, and the panel's three ways out.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ads/AdLoadingManager.h"
#include "game/ads/TimerAd.h"
#include "tests/game/ads/AdHubFixture.h"

using namespace ads_testing;

namespace {

// Panel holder and countdown are built apart. MakePanelHolder must come before RunUntil, which
// looks at `panel` after every frame.
class AdBreakTest : public AdHubTest {
protected:
    // Half a second is exact in binary, so frame sums hit 90 or 180 exactly and the recorded times
    // can be compared with ==.
    static constexpr float kFrame = 0.5f;

    void SetUp() override {
        AdHubTest::SetUp();
        // One test calls SetUp again for each of its values on the same fixture object, so earlier
        // times would otherwise stay in the list.
        opened.clear();
    }

    AdLoadingManager* MakePanelHolder() {
        engine::Engine::BuildScope scope(*engine);
        engine::GameObject* root = engine::GameObject::Create("AdLoadingManager");
        auto* holder = root->AddComponent<AdLoadingManager>();
        panel = engine::GameObject::Create("ADLoadingCanvas", root->transform());
        // Starts closed, because RunUntil takes an active panel for a break.
        panel->SetActive(false);
        holder->ADLoadingCanvas = panel;
        return holder;
    }
    TimerAd* MakeCountdown() {
        engine::Engine::BuildScope scope(*engine);
        engine::GameObject* root = engine::GameObject::Create("Ad Timer");
        auto* timer = root->AddComponent<TimerAd>();
        timer->TimeShown = engine::GameObject::Create("Time", root->transform())->AddComponent<engine::Text>();
        return timer;
    }
    // Runs until `seconds` of game time, noting when the panel opens (and
    // closing it at once when `close`).
    void RunUntil(double seconds, bool close = true) {
        // The small margin keeps rounding in the clock from adding a frame: at 199.9999999 the
        // loop stops instead of going on to 200.5.
        while (engine->clocks().time + 1e-6 < seconds) {
            engine->Step(kFrame);
            if (panel->activeSelf()) {
                opened.push_back(engine->clocks().time);
                EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the break freezes the game";
                // Leaving here is necessary: at time scale 0 the game clock stands still, so the
                // loop could not reach `seconds`.
                if (!close) return;
                // Closing restores the time scale, which lets the clock move on to the next break.
                AdLoadingManager::instance->OffPanel();
            }
        }
    }

    // The panel of the latest MakePanelHolder call; a second call replaces it.
    engine::GameObject* panel = nullptr;
    std::vector<double> opened;
};

TEST_F(AdBreakTest, TheTextShowsWholeMinutesAndSecondsNeverBelowZero) {
    struct Case {
        float left;
        const char* text;
    };
    // Fractions are dropped, not rounded: 59.5 gives 00:59 and 3599.9 gives 59:59 rather than
    // 60:00. Values below zero read 00:00.
    for (const Case& c : {Case{150, "AD in : 02:30"}, Case{59.5f, "AD in : 00:59"}, Case{600, "AD in : 10:00"},
                          Case{0.4f, "AD in : 00:00"}, Case{-0.3f, "AD in : 00:00"}, Case{3599.9f, "AD in : 59:59"}})
        EXPECT_EQ(TimerAd::TimeText(c.left), c.text) << c.left;
}

TEST_F(AdBreakTest, TheRemoteIntervalSetsTheBreaksAndAPauseMovesThem) {
    RemoteConfigurationSetting* holder = MakeHolder(true);
    holder->AdTime = 90;
    MakePanelHolder();
    TimerAd* timer = MakeCountdown();
    // Two frames, enough for the countdown to have taken its interval before the holder's value
    // changes.
    RunUntil(1);
    EXPECT_EQ(timer->timerDuration, 90.0f);
    holder->AdTime = 30;  // a later fetch does not reach a running countdown
    RunUntil(200);
    // The next break would be at 270, past the end of the run. Had the 30 been taken over, the gap
    // after 90 would be shorter.
    EXPECT_EQ(opened, (std::vector<double>{90, 180}));

    // The panel open: the countdown stands still with the game.
    opened.clear();
    // The last break was at 180 and the clock reads 200, so without a restart the next one would
    // come after 70 s, not 90.
    timer->RestartTimer();
    RunUntil(engine->clocks().time + 90, false);
    ASSERT_EQ(opened.size(), 1u);
    const float left = timer->timer;
    // Ten seconds' worth of frames, during which a running countdown would have changed.
    engine->StepFrames(20, kFrame);
    EXPECT_EQ(timer->timer, left);
    AdLoadingManager::instance->OffPanel();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // 150 s with the pause panel open for 30 s: the break 180 s after the start.
    opened.clear();
    timer->timerDuration = 150;
    // Restarted after the new duration is set, so that this run counts from 150.
    timer->RestartTimer();
    const double start = engine->clocks().time;
    RunUntil(start + 10);
    // Stops the countdown but not game time, which the next RunUntil needs in order to reach start
    // + 40.
    timer->PauseTimer();
    RunUntil(start + 40);
    timer->ResumeTimer();
    RunUntil(start + 200);
    // 10 s are used before the pause and 140 are left at start + 40, which gives start + 180.
    EXPECT_EQ(opened, std::vector<double>{start + 180});
    // 150 - 20 = 130 seconds, or 02:10.
    EXPECT_EQ(timer->TimeShown->text(), "AD in : 02:10") << "started again at the break, 20 s ago";
}

TEST_F(AdBreakTest, AnUnusableRemoteIntervalKeepsTheCountdownsOwn) {
    for (float remote :
         {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(remote);
        // Each value gets a fresh engine. The pair is called in this order because the framework
        // has already run SetUp and will run the final TearDown.
        TearDown();
        SetUp();
        MakeHolder(true)->AdTime = remote;
        MakePanelHolder();
        TimerAd* timer = MakeCountdown();
        RunUntil(200);
        EXPECT_EQ(timer->timerDuration, 150.0f);
        // The countdown's own 150 s gives one break within 200 s; the second would fall at 300.
        EXPECT_EQ(opened, std::vector<double>{150});
    }
}

TEST_F(AdBreakTest, WithAdsRemovedOrWithoutAPanelNoBreakOpensAndTheTimeScaleIsLeftAlone) {
    MakeHolder(false);  // "RemoveAds" = 1
    MakePanelHolder();
    TimerAd* timer = MakeCountdown();
    // A break would write 0 and closing it 1, so a scale of 2 shows whether either happened.
    engine::Time::setTimeScale(2);
    RunUntil(700);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
    EXPECT_GT(timer->timer, 0.0f) << "it keeps starting again";
    // Asked directly, past the countdown, to test the panel's own refusal.
    AdLoadingManager::instance->ShowAdPanel();
    EXPECT_FALSE(panel->activeSelf()) << "the panel itself refuses too";
}

TEST_F(AdBreakTest, ThePanelsButtonsResumeAtOnceExceptWhileAnInterstitialIsOnScreen) {
    AllowForcedAds();
    AdsManager* hub = MakeHub();
    StartAndInitialise();
    AdLoadingManager* holder = MakePanelHolder();
    Frames(1);
    ASSERT_EQ(holder->mediation.get(), hub);

    struct Case {
        const char* name;
        // A member pointer lets one loop press each of the three different buttons.
        void (AdLoadingManager::*button)();
        bool ready;
        // 0 means the game stays frozen after the press until the interstitial closes; 1 means it
        // runs again at once.
        float scaleAfterPress;
    };
    const std::vector<Case> cases = {
        {"call, nothing ready", &AdLoadingManager::CallInterstitial, false, 1},
        {"call, an interstitial shows", &AdLoadingManager::CallInterstitial, true, 0},
        {"I like ads, an interstitial shows", &AdLoadingManager::ILikeAD, true, 1},
        {"close", &AdLoadingManager::OffPanel, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        network->SetReady(kInter, c.ready);
        holder->ShowAdPanel();
        ASSERT_TRUE(panel->activeSelf());
        (holder->*c.button)();
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(engine::Time::timeScale(), c.scaleAfterPress);
        if (c.scaleAfterPress == 0) {
            // Plays the closing of the interstitial; the frame after it lets the hub and the
            // holder react.
            network->Hide(kInter);
            Frames(1);
            EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the interstitial's close resumes the game";
        }
        network->SetReady(kInter, false);
        // The flag is static and outlives a row. The ILikeAD row shows an interstitial but does
        // not hide it, so the state is cleared by hand for the next row.
        AdsManager::IsDisplayInterstitial = false;
    }

    // Without a hub the call resumes at once too.
    holder->mediation.reset();
    // Opening the panel freezes the game again, so the scale of 1 below is the work of the call.
    holder->ShowAdPanel();
    holder->CallInterstitial();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(AdBreakTest, ASecondPanelHolderGoesAndTheFirstStays) {
    AdLoadingManager* first = MakePanelHolder();
    engine::GameObject* firstPanel = panel;
    // A Ref tests false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<AdLoadingManager> second(MakePanelHolder());
    engine->Step(kFrame);
    EXPECT_EQ(AdLoadingManager::instance.get(), first);
    EXPECT_FALSE(second) << "the later copy destroyed itself";
    // In the persistent scene, so the surviving holder is not tied to the scene it was made in.
    EXPECT_EQ(first->gameObject()->scene(), engine->persistentScene());
    EXPECT_TRUE(firstPanel != nullptr);
}

}  // namespace
