// The consent screen: the first launch waits for OK and stores it, a stored
// consent goes straight to the splash, and either way the app-open request at
// 9 s and the next scene at 9.1 s of game time; the wait starts once; links
// open only when they are web addresses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "game/ads/AdsConsentFirstController.h"
#include "tests/game/ads/AdHubFixture.h"

using namespace ads_testing;

namespace {

// Runs the consent screen's controller in a small scene and records when the app-open request and
// the next scene arrive. MakeScreen builds the panels, RunUntil steps game time in fixed frames,
// and the registered scene notes its own load time. A stored consent must be set before the screen
// starts, since the controller chooses between asking and the splash at that point. The hub is
// optional: without one the wait still ends in the scene change.
class AdsConsentFirstControllerTest : public AdHubTest {
protected:
    static constexpr float kFrame = 0.05f;

    void SetUp() override {
        AdHubTest::SetUp();
        // Some tests call SetUp again for a second case, so times recorded by the first case have
        // to be dropped here.
        nextLoadedAt.clear();
        appOpenAt.clear();
        engine->RegisterScene("Next", AdsConsentFirstController::kNextBuildIndex,
                              [this](engine::Scene&) { nextLoadedAt.push_back(engine->clocks().time); });
    }

    struct Screen {
        AdsConsentFirstController* controller;
        engine::GameObject* untick;
        engine::GameObject* tick;
        engine::GameObject* splash;
    };
    // The screen as the scene sets it: the not-ticked panel showing.
    Screen MakeScreen() {
        engine::Engine::BuildScope scope(*engine);
        engine::GameObject* root = engine::GameObject::Create("Consent");
        Screen screen{root->AddComponent<AdsConsentFirstController>(),
                      engine::GameObject::Create("Untick", root->transform()),
                      engine::GameObject::Create("Tick", root->transform()),
                      engine::GameObject::Create("Splash", root->transform())};
        screen.tick->SetActive(false);
        screen.controller->consentad_untickpanel = screen.untick;
        screen.controller->consenttad_tickpanel = screen.tick;
        screen.controller->UserSplash = screen.splash;
        return screen;
    }
    // Runs until `seconds` of game time, the app-open requests noted.
    void RunUntil(double seconds) {
        while (engine->clocks().time + 1e-6 < seconds) {
            engine->Step(kFrame);
            if (network->CountOf("LoadAppOpen") > static_cast<int>(appOpenAt.size()))
                appOpenAt.push_back(engine->clocks().time);
        }
    }

    std::vector<double> nextLoadedAt;
    std::vector<double> appOpenAt;
};

// The hub and the permission for forced ads are set up so that the app-open request can be seen on
// the network fake.
TEST_F(AdsConsentFirstControllerTest, TheFirstLaunchWaitsForOkThenStoresItAndLeadsOnAfterNineSeconds) {
    AllowForcedAds();
    MakeHub();
    Screen screen = MakeScreen();
    // A scale left over from elsewhere would stretch the wait, so the controller is expected to
    // put it back to 1 as it starts.
    engine::Time::setTimeScale(0.5f);
    RunUntil(0.05);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(screen.splash->activeSelf());
    EXPECT_TRUE(screen.untick->activeSelf()) << "the panels stay as the scene set them";
    RunUntil(20);
    EXPECT_FALSE(screen.controller->waiting());
    EXPECT_TRUE(nextLoadedAt.empty()) << "nothing without an answer";

    screen.controller->On_tickbutton();
    EXPECT_TRUE(screen.tick->activeSelf());
    EXPECT_FALSE(screen.untick->activeSelf());
    // Taken on the game clock just before OK, as both waits are measured from the press and not
    // from the start of the scene.
    const double pressed = engine->clocks().time;
    screen.controller->Okbutton();
    screen.controller->Okbutton();  // a second press starts nothing more
    EXPECT_EQ(engine::Preferences::GetInt("ConsentAd"), 1);
    EXPECT_TRUE(screen.splash->activeSelf());
    EXPECT_FALSE(screen.tick->activeSelf());
    EXPECT_FALSE(screen.untick->activeSelf());
    // Drops the values held in memory, so the read that follows can only succeed if OK wrote the
    // consent to storage.
    engine::Preferences::Reset();
    EXPECT_EQ(engine::Preferences::GetInt("ConsentAd"), 1) << "written through to the file";

    RunUntil(pressed + 12);
    ASSERT_EQ(appOpenAt.size(), 1u) << "the hub is asked for an app-open ad once";
    EXPECT_NEAR(appOpenAt[0] - pressed, 9.0, kFrame + 1e-4);
    EXPECT_GE(appOpenAt[0] - pressed, 9.0 - 1e-4);
    ASSERT_EQ(nextLoadedAt.size(), 1u) << "one scene load";
    EXPECT_GE(nextLoadedAt[0] - pressed, 9.1 - 1e-4);
    // Allows two frames of lateness where the app-open request is allowed one: with a 0.05 s
    // frame, the scene may load between 9.1 s and 9.2 s after the press.
    EXPECT_LE(nextLoadedAt[0] - pressed, 9.1 + 2 * kFrame);
}

// Stored values of 1 and 7 must behave the same, so consent is not tied to the exact value that OK
// writes.
TEST_F(AdsConsentFirstControllerTest, AStoredConsentGoesStraightToTheSplashAndTheSameWait) {
    for (int stored : {1, 7}) {
        SCOPED_TRACE(stored);
        TearDown();
        SetUp();
        engine::Preferences::SetInt("ConsentAd", stored);
        Screen screen = MakeScreen();
        // Targets are absolute game times, so each case relies on SetUp starting the clock from
        // zero again.
        RunUntil(0.05);
        EXPECT_TRUE(screen.splash->activeSelf());
        EXPECT_FALSE(screen.untick->activeSelf());
        EXPECT_TRUE(screen.controller->waiting());
        screen.controller->Okbutton();  // pressed during the wait: still one load
        RunUntil(9.0);
        EXPECT_TRUE(nextLoadedAt.empty());
        // The wait began in the first frame, so its end falls shortly after 9.1 s; stopping at 9.3
        // s leaves a few frames of room.
        RunUntil(9.3);
        EXPECT_EQ(nextLoadedAt.size(), 1u) << "no hub: no app-open request, the scene still loads";
        EXPECT_EQ(network->CountOf("LoadAppOpen"), 0);
    }
}

// Withdrawing stores 0, and the value must survive the reboot. The second screen then asks again
// instead of starting the wait, and its main OK button stores the consent anew.
TEST_F(AdsConsentFirstControllerTest, AWithdrawalAsksAgainAtTheNextLaunch) {
    engine::Preferences::SetInt("ConsentAd", 1);
    Screen first = MakeScreen();
    RunUntil(0.05);
    first.controller->On_withdraw();
    EXPECT_EQ(engine::Preferences::GetInt("ConsentAd"), 0);
    Reboot();
    Screen second = MakeScreen();
    engine->Step(kFrame);
    EXPECT_FALSE(second.splash->activeSelf());
    EXPECT_FALSE(second.controller->waiting());
    second.controller->On_consentokMainbutton();
    EXPECT_EQ(engine::Preferences::GetInt("ConsentAd"), 1);
}

TEST_F(AdsConsentFirstControllerTest, LinksOpenOnlyAsWebAddressesAndTheStorePageOnlyWhenOnline) {
    struct Case {
        const char* link;
        bool opens;
    };
    Screen screen = MakeScreen();
    for (const Case& c : {Case{"https://example.org/privacy", true}, Case{"http://example.org/p", true},
                          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false}, Case{"", false}}) {
        SCOPED_TRACE(c.link);
        // Cleared for each link, so that a warning about an earlier one cannot satisfy the check
        // for this one.
        log->Clear();
        // The list of opened links keeps growing across the cases, so the test compares the change
        // in its size and not the size itself.
        const size_t before = engine::Application::OpenedUrls().size();
        screen.controller->PrivacyLink = c.link;
        screen.controller->PrivacyOpen();
        EXPECT_EQ(engine::Application::OpenedUrls().size() - before, c.opens ? 1u : 0u);
        // The empty link must not open either, but the log is only checked for refused links that
        // contain text.
        if (!c.opens && *c.link != '\0') {
            EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "PrivacyLink"));
            EXPECT_FALSE(log->Contains(c.link)) << "the refusal names the setting, never the link";
        }
    }
    screen.controller->MoreAppsLink = "https://example.org/apps";
    // The link itself is valid, so while the device is offline only the connection can be the
    // reason that nothing opens. The same call succeeds once a local network is reachable.
    engine::Application::SetInternetReachability(engine::InternetReachability::NotReachable);
    const size_t before = engine::Application::OpenedUrls().size();
    screen.controller->MoreApps();
    EXPECT_EQ(engine::Application::OpenedUrls().size(), before);
    engine::Application::SetInternetReachability(engine::InternetReachability::ReachableViaLocalAreaNetwork);
    screen.controller->MoreApps();
    ASSERT_EQ(engine::Application::OpenedUrls().size(), before + 1);
    EXPECT_EQ(engine::Application::OpenedUrls().back(), "https://example.org/apps");
}

}  // namespace
