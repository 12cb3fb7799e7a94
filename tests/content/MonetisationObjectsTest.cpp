// The first scene brings up the monetisation objects on the offline services:
// the hub starts its network and loop, the remote holder fetches, and the
// rest of the start-up goes on undelayed.

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsConsentFirstController.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigurationSetting.h"
#include "game/core/save/SaveController.h"
#include "tests/fixtures/EngineTest.h"
#include "tests/fixtures/LogChecks.h"

namespace {

// Loads the start-up scene and follows the monetisation objects by their log lines, preferences
// and scene membership. One test steps past the delayed start of the secondary network; the other
// answers the consent screen and follows it into the next scene. Time moves only through
// StepSeconds, so each check depends on the seconds stepped before it.
class MonetisationObjectsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::ContentRegistry::RegisterScenes(*engine);
    }
};

TEST_F(MonetisationObjectsTest, TheHubAndTheRemoteHolderComeUpOnTheOfflineServices) {
    engine->LoadScene(0);
    engine->StepSeconds(1.0f, 1.0f / 60.0f);
    ASSERT_TRUE(AdsManager::instance);
    EXPECT_TRUE(Veltrane::SaveController::IsSaveLoaded()) << "the framework starts as before";
    // Living in the persistent scene is what lets the hub outlast the change of scene that the
    // second test makes.
    EXPECT_EQ(AdsManager::instance->gameObject()->scene(), engine->persistentScene());
    EXPECT_EQ(RemoteConfigurationSetting::instance->gameObject(), AdsManager::instance->gameObject())
        << "the remote switches live on the kept object";
    ASSERT_TRUE(AdsManager::instance->AdsLoading);
    EXPECT_FALSE(AdsManager::instance->AdsLoading->activeSelf());
    EXPECT_TRUE(log->Contains("AdsManager: starting the primary ad network"));
    EXPECT_TRUE(log->Contains("AdsManager: the primary ad network is ready"));
    EXPECT_TRUE(log->Contains("Using default configuration values."));
    // The fallback of -1 tells a key that was never written from a stored 0; only a stored 1
    // passes.
    EXPECT_EQ(engine::Preferences::GetInt("RemoveAds", -1), 1) << "defaults switch forced ads off";
    EXPECT_TRUE(AdsManager::IsRemoveAds());
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});

    // The secondary network starts 2 s of game time after the hub's first frame.
    EXPECT_FALSE(log->Contains("AdsManager: starting the secondary ad network"));
    // Brings the total to 3.5 s, past the two-second delay; the check above ran at 1 s, well
    // inside it.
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
    // Two seconds have passed and the start-up scene is still active, so the wait is for the
    // answer and not for a timer.
    EXPECT_EQ(engine->activeScene()->buildIndex(), 0) << "nothing goes on before the answer";

    engine::GameObject* ok = screen->consentad_untickpanel->transform()->Find("OK")->gameObject();
    // Fires the button's handlers directly, so no pointer input or layout is involved.
    ok->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(engine::Preferences::GetInt("ConsentAd"), 1);
    EXPECT_TRUE(screen->UserSplash->activeSelf());
    // The wait runs on stepped time: after 9.2 s the load has been announced, and the half second
    // that follows lets the scene change complete before it is checked.
    engine->StepSeconds(9.2f, 1.0f / 60.0f);
    EXPECT_TRUE(log->Contains("AdsConsentFirstController: loading the next scene"));
    engine->StepSeconds(0.5f, 1.0f / 60.0f);
    // The screen is gone by now, so the pointer fetched earlier must not be used from here on.
    EXPECT_EQ(engine->FindObjectOfType<AdsConsentFirstController>(), nullptr) << "the screen ends with its wait";
    EXPECT_EQ(engine->activeScene()->buildIndex(), 1);
    EXPECT_TRUE(AdsManager::instance) << "the hub lives on";
    EXPECT_EQ(testing_support::UnexpectedErrors(*log), std::vector<std::string>{});
}

}  // namespace
