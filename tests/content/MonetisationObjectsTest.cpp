// The first scene brings up the monetisation objects on the offline services:
// the hub starts its network and loop, the remote holder fetches, and the
// rest of the start-up goes on undelayed. In the game, the screens that
// freeze it (the ad break, the pause page) keep taps from the buttons below.

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/ads/MonetisationObjects.h"
#include "content/game/GamePages.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touchscreen.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/ads/AdLoadingManager.h"
#include "game/ads/AdsConsentFirstController.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigurationSetting.h"
#include "game/ads/RewardedLoadingAds.h"
#include "game/core/save/SaveController.h"
#include "game/core/ui/UIController.h"
#include "game/pages/UIPause.h"
#include "tests/fixtures/EngineTest.h"
#include "tests/fixtures/LogChecks.h"
#include "tests/fixtures/SceneFlow.h"

namespace {

// Boots the start scene or the game scene in a test engine, steps game time in frames of 1/60 s
// and checks the ad objects, the log, the stored preferences and which screen answered a tap. The
// base fixture registers the scenes before a test loads one. The derived fixture goes on into play
// and taps fixed screen points. The tap tests repeat a tap that was blocked once the covering
// screen is gone, which shows that the point does lie on the button.
class MonetisationObjectsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::ContentRegistry::RegisterScenes(*engine);
    }
};

TEST_F(MonetisationObjectsTest, TheHubAndTheRemoteHolderComeUpOnTheOfflineServices) {
    engine->LoadScene(0);
    // One second is 60 frames: enough for the primary network to report ready, yet short of the 2
    // s after which the secondary one starts, so the check for its missing log line further down
    // still holds.
    engine->StepSeconds(1.0f, 1.0f / 60.0f);
    ASSERT_TRUE(AdsManager::instance);
    EXPECT_TRUE(Veltrane::SaveController::IsSaveLoaded()) << "the framework starts as before";
    // Sitting in the persistent scene is what lets the hub outlive a scene change, which the
    // consent test relies on after it reaches scene 1.
    EXPECT_EQ(AdsManager::instance->gameObject()->scene(), engine->persistentScene());
    EXPECT_EQ(RemoteConfigurationSetting::instance->gameObject(), AdsManager::instance->gameObject())
        << "the remote switches live on the kept object";
    ASSERT_TRUE(AdsManager::instance->AdsLoading);
    EXPECT_FALSE(AdsManager::instance->AdsLoading->activeSelf());
    EXPECT_TRUE(log->Contains("AdsManager: starting the primary ad network"));
    EXPECT_TRUE(log->Contains("AdsManager: the primary ad network is ready"));
    EXPECT_TRUE(log->Contains("Using default configuration values."));
    // The fallback -1 tells a key that was never written from a stored 0 or 1, so this passes only
    // if start-up really stored the default.
    EXPECT_EQ(engine::Preferences::GetInt("RemoveAds", -1), 1) << "defaults switch forced ads off";
    EXPECT_TRUE(AdsManager::IsRemoveAds());
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});

    // The secondary network starts 2 s of game time after the hub's first frame.
    EXPECT_FALSE(log->Contains("AdsManager: starting the secondary ad network"));
    // This brings the total to 3.5 s, past the 2 s mark with room for the adapter to finish
    // initialising.
    engine->StepSeconds(2.5f, 1.0f / 60.0f);
    EXPECT_TRUE(log->Contains("AdsManager: starting the secondary ad network"));
    EXPECT_TRUE(log->Contains("Adapter: OfflineMobileAdsAdapter is initialized."));
    EXPECT_TRUE(AdsManager::instance->isAdmobInitialized);
}

TEST_F(MonetisationObjectsTest, TheConsentAskedAtTheFirstStartLeadsToTheStartUpScreenAfterOk) {
    engine->LoadScene(0);
    engine->StepSeconds(2.0f, 1.0f / 60.0f);
    EXPECT_TRUE(log->Contains("AdsConsentFirstController: asking for consent to advertising"));
    auto* screen = engine->FindObjectOfType<AdsConsentFirstController>();
    ASSERT_NE(screen, nullptr) << "it waits for the answer";
    EXPECT_EQ(engine->activeScene()->buildIndex(), 0) << "nothing goes on before the answer";

    engine::GameObject* ok = screen->consentad_untickpanel->transform()->Find("OK")->gameObject();
    // The click event is invoked directly, so no touch or hit test takes part. The answer takes
    // effect inside this call: the preference and the splash are checked before another frame
    // runs.
    ok->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(engine::Preferences::GetInt("ConsentAd"), 1);
    EXPECT_TRUE(screen->UserSplash->activeSelf());
    // The load is logged within these 9.2 s, and the half second after it gives the scene change
    // 30 more frames to complete.
    engine->StepSeconds(9.2f, 1.0f / 60.0f);
    EXPECT_TRUE(log->Contains("AdsConsentFirstController: loading the next scene"));
    engine->StepSeconds(0.5f, 1.0f / 60.0f);
    // The screen is looked up afresh because the pointer in `screen` must not be used once the
    // object has been destroyed with its scene.
    EXPECT_EQ(engine->FindObjectOfType<AdsConsentFirstController>(), nullptr) << "the screen ends with its wait";
    EXPECT_EQ(engine->activeScene()->buildIndex(), 1);
    EXPECT_TRUE(AdsManager::instance) << "the hub lives on";
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

// The game scene up with its world, on the offline services.
class AdScreensInPlayTest : public MonetisationObjectsTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr engine::Vector2 kWatchAd{content::MonetisationObjects::kWatchAdX,
                                              content::MonetisationObjects::kWatchAdY};
    // Page positions are from the centre of the 1080 x 1920 screen.
    static constexpr engine::Vector2 kCentre{540.0f, 960.0f};
    // The page constants are offsets, so an offset of (0, 0) would be tapped at (540, 960). The
    // "Watch ad" and "No thanks" points are screen positions already and get no centre added.
    static constexpr engine::Vector2 kPauseButton = kCentre + content::GamePages::kPauseButtonPosition;
    static constexpr engine::Vector2 kPauseClose = kCentre + content::GamePages::kPauseCloseButtonPosition;
    // This is a literal and not taken from the content constants, so it has to be kept in step
    // with the layout of the ad break by hand.
    static constexpr engine::Vector2 kNoThanks{540.0f, 780.0f};

    // A failed ASSERT in here makes the test framework skip the test body, so the tests can use
    // the page and the ad manager without checking them again.
    void SetUp() override {
        MonetisationObjectsTest::SetUp();
        testing_support::BootIntoTheGameScene(*engine);
        engine->StepSeconds(4.0f, kFrame);
        pausePage = Veltrane::UIController::GetPage<Veltrane::UIPause>();
        ASSERT_NE(pausePage, nullptr);
        ASSERT_TRUE(AdLoadingManager::instance);
    }
    // Pending save writes are waited for first, so that none is still running while the base takes
    // the engine down.
    void TearDown() override {
        Veltrane::SaveController::WaitForPendingWrites();
        MonetisationObjectsTest::TearDown();
    }
    // Each tap takes a new touch number, so two taps in one test are never mistaken for the same
    // finger. The 30 frames afterwards let the tap be handled, which also works at time scale 0:
    // the pause page is closed that way.
    void Tap(engine::Vector2 at) {
        engine::InputSystem::Current().touchscreen().Tap(nextTouch++, at);
        engine->StepSeconds(0.5f, kFrame);
    }
    // The rewarded bar has been started by "Watch ad".
    static bool RewardedBarStarted() { return static_cast<bool>(RewardedLoadingAds::ins); }

    Veltrane::UIPause* pausePage = nullptr;
    int nextTouch = 1;
};

TEST_F(AdScreensInPlayTest, TheAdBreakCatchesTapsMeantForTheButtonsBelowItUntilOneOfItsOwnClosesIt) {
    // Start-up stores 1 here, which switches forced ads off, so it is cleared before the break is
    // asked for.
    engine::Preferences::SetInt("RemoveAds", 0);
    AdLoadingManager::instance->ShowAdPanel();
    // Without the break on screen and the game frozen, the checks that nothing reacted would prove
    // nothing, hence the ASSERTs.
    ASSERT_TRUE(AdLoadingManager::instance->ADLoadingCanvas->activeSelf());
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);

    Tap(kWatchAd);
    Tap(kPauseButton);
    EXPECT_FALSE(RewardedBarStarted());
    EXPECT_FALSE(pausePage->IsPageDisplayed());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the game stays frozen under the break";
    EXPECT_TRUE(AdLoadingManager::instance->ADLoadingCanvas->activeSelf());

    Tap(kNoThanks);
    EXPECT_FALSE(AdLoadingManager::instance->ADLoadingCanvas->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Tap(kWatchAd);
    EXPECT_TRUE(RewardedBarStarted()) << "with the break gone the button answers again";
}

TEST_F(AdScreensInPlayTest, ThePausePageCoversWatchAdSoThePausedGameStaysPaused) {
    Tap(kPauseButton);
    ASSERT_TRUE(pausePage->IsPageDisplayed());
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);

    Tap(kWatchAd);
    // The extra 2 s would bring out a late reaction to the tap, such as the bar starting or time
    // running again.
    engine->StepSeconds(2.0f, kFrame);
    EXPECT_FALSE(RewardedBarStarted());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(pausePage->IsPageDisplayed());

    Tap(kPauseClose);
    EXPECT_FALSE(pausePage->IsPageDisplayed());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The same point as before now works, so it was the page that held back the earlier tap.
    Tap(kWatchAd);
    EXPECT_TRUE(RewardedBarStarted()) << "over the running game the button answers";
}

}  // namespace
