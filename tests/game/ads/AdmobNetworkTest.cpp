// The ad hub's secondary network on its fake: the consent chain before
// initialisation, the loads per ready adapter, retries and reloads, the
// shows with their overlay and rewards, banners and the medium rectangle,
// the app-open ad on regained focus with its spacing and expiry, and the
// reports of every format.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "tests/game/ads/AdHubFixture.h"

using namespace ads_testing;
using services::AdapterStatus;
using services::AdError;
using services::ConsentStatus;
using services::FullScreenAdKind;

namespace {

// Drives the ad hub against a fake of its secondary network and checks the calls, timing, logs and
// reports that result. Tests build a hub, step the engine to the point where the hub asks for
// consent, answer the consent and initialisation requests by hand, and then fill, fail, pay or
// close ads through the fake. An answer reaches the hub in a following frame, so a test must step
// frames between answering and checking. Hub flags and stamps such as OppenApp_Not_Shown are
// static, and the app-open tests also pin the wall clock.
const std::vector<AdapterStatus> kOneReadyAdapter = {{"FakeMobileAdsAdapter", AdapterStatus::State::Ready}};

// Covers the formats on the secondary network only. It is also the default configure step, so a
// test that wants a single format must pass its own function instead of adding to this one.
void SwitchEverythingOn(AdsManager& hub) {
    AdMobMediation& admob = hub.adMobMediation;
    admob.isAdMobBannerShowing1 = admob.isAdMobBannerShowing2 = admob.isAdMobMRecShowing = true;
    admob.isAdMobInterstitialShowing = admob.isAdMobRewardedinterstitialShowing = true;
    admob.isAdMobRewardedShowing = admob.isAdMobAppOpenShowing = true;
}

// Base for the secondary network tests. StartHub stops with the consent request pending;
// InitialisedHub goes on until the adapters have reported and the first loads are out. Those loads
// stay pending until a test answers them.
class AdmobNetworkTest : public AdHubTest {
protected:
    // Runs the hub's first frame and the 2 s of game time to the secondary start.
    AdsManager* StartHub(const std::function<void(AdsManager&)>& configure = SwitchEverythingOn) {
        AdsManager* hub = MakeHub(configure);
        engine->StepSeconds(2.25f, kDt);
        return hub;
    }
    // The start with no consent needed and the adapters reporting.
    AdsManager* InitialisedHub(bool forcedAds = true,
                               const std::function<void(AdsManager&)>& configure = SwitchEverythingOn,
                               const std::vector<AdapterStatus>& adapters = kOneReadyAdapter) {
        // Without this call the fixture's hub is ad-free, and initialisation then loads no ads at
        // all. That is how InitialisedHub(false) gets its ad-free hub.
        if (forcedAds) AllowForcedAds();
        AdsManager* hub = StartHub(configure);
        mobile->CompleteConsentUpdate(std::nullopt, ConsentStatus::NotRequired);
        // The consent answer needs its own frame: only once the hub has received it does it ask
        // the network to initialise, which is the request CompleteInitialize answers.
        Frames(1);
        mobile->CompleteInitialize(adapters);
        Frames(1);
        return hub;
    }
    // Operation names only, in call order and without arguments, so a test can compare the whole
    // sequence and catch an extra call as well as a missing one.
    std::vector<std::string> MobileOps() const { return mobile->log().Ops(); }
    // Returns the ad unit, the first argument, of each call to `op` in call order. Repeated loads
    // of one unit appear as repeated entries.
    std::vector<std::string> LoadsOf(const std::string& op) const {
        std::vector<std::string> units;
        for (const auto& call : mobile->log().CallsOf(op)) units.push_back(call.args[0]);
        return units;
    }
    // Answers the pending load of `kind` with an ad and delivers it.
    services::FakeFullScreenAd* Fill(FullScreenAdKind kind) {
        // A load must be pending here. After the frame the hub has received the ad, and the
        // pointer returned is the one held at that moment; a later Fill of the same kind can
        // replace it.
        mobile->SucceedLoad(kind);
        Frames(1);
        return mobile->HeldAd(kind);
    }
};

// Walks the consent chain through six outcomes, from no consent needed to a form that fails, and
// compares the full list of network calls for each. Initialize must come last in the chain in all
// of them, so no consent error can block the ads.
TEST_F(AdmobNetworkTest, TheConsentChainEndsInInitialisationWhateverItMeetsOnTheWay) {
    struct Case {
        const char* name;
        std::optional<AdError> updateError;
        ConsentStatus status;
        bool formLoads;
        // Lets the status change while the form loads. With Obtained here, a form that loaded is
        // not shown, and the chain goes straight from LoadConsentForm to Initialize.
        std::optional<ConsentStatus> statusAfterForm;
        std::optional<AdError> showError;
        // The calls up to, but not including, Initialize. The test appends the two initialisation
        // calls itself, since they are the same for each outcome.
        std::vector<std::string> opsBeforeInitialize;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"not required",
         std::nullopt,
         ConsentStatus::NotRequired,
         false,
         std::nullopt,
         std::nullopt,
         {"RequestConsentInfoUpdate"},
         nullptr},
        {"update failed",
         AdError{2, "boom"},
         ConsentStatus::Unknown,
         false,
         std::nullopt,
         std::nullopt,
         {"RequestConsentInfoUpdate"},
         "Consent info update failed: boom"},
        {"form shown and dismissed",
         std::nullopt,
         ConsentStatus::Required,
         true,
         std::nullopt,
         std::nullopt,
         {"RequestConsentInfoUpdate", "LoadConsentForm", "ShowConsentForm"},
         nullptr},
        {"form shown with an error",
         std::nullopt,
         ConsentStatus::Required,
         true,
         std::nullopt,
         AdError{5, "hidden"},
         {"RequestConsentInfoUpdate", "LoadConsentForm", "ShowConsentForm"},
         "Consent form show error: hidden"},
        {"form failed to load",
         std::nullopt,
         ConsentStatus::Required,
         false,
         std::nullopt,
         std::nullopt,
         {"RequestConsentInfoUpdate", "LoadConsentForm"},
         "Consent form load error: no form"},
        {"no longer required once loaded",
         std::nullopt,
         ConsentStatus::Required,
         true,
         ConsentStatus::Obtained,
         std::nullopt,
         {"RequestConsentInfoUpdate", "LoadConsentForm"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so each case first tears that state down and
        // then builds a new one. The last SetUp is left for the framework's own TearDown.
        TearDown();
        SetUp();
        MakeHub(SwitchEverythingOn);
        // Steps by hand instead of through StartHub to see both sides of the 2 s start: no request
        // at 1.75 s, and exactly one after two more frames.
        engine->StepSeconds(1.75f, kDt);
        EXPECT_EQ(mobile->CountOf("RequestConsentInfoUpdate"), 0) << "not before 2 s of game time";
        Frames(2);
        ASSERT_EQ(mobile->CountOf("RequestConsentInfoUpdate"), 1);
        EXPECT_EQ(mobile->LastUnderAgeTag(), false);
        mobile->CompleteConsentUpdate(c.updateError, c.status);
        Frames(1);
        // A form is requested only when consent is required. The failed update reports Unknown, so
        // that case skips the form and must still reach Initialize.
        if (c.status == ConsentStatus::Required) {
            if (c.formLoads)
                mobile->CompleteFormLoad(std::nullopt, c.statusAfterForm);
            else
                mobile->CompleteFormLoad(AdError{4, "no form"});
            Frames(1);
        }
        // True for just the two cases whose form is shown. The others have already moved on to
        // Initialize by now.
        if (mobile->Form() != nullptr && mobile->Form()->showing()) {
            // Eight idle frames show that the hub waits for the dismissal itself and not for a
            // short delay.
            Frames(8);
            EXPECT_EQ(mobile->CountOf("Initialize"), 0) << "the network waits for the form";
            mobile->Form()->Dismiss(c.showError);
            Frames(1);
        }
        // Initialize is never answered in this test, so no ad loads follow and the list can be
        // compared exactly.
        std::vector<std::string> expected = c.opsBeforeInitialize;
        expected.push_back("Initialize");
        expected.push_back("SetRaiseAdEventsOnMainThread");
        EXPECT_EQ(MobileOps(), expected);
        if (c.logged != nullptr) {
            EXPECT_TRUE(log->Contains(c.logged));
        }
    }
}

// Uses three adapters of which two are ready, so the loading pass runs twice. The eight entries of
// one pass must appear twice in the same order, sixteen in all, and the adapter that is not ready
// adds none.
TEST_F(AdmobNetworkTest, EveryReadyAdapterLoadsTheSwitchedOnFormatsAndTheLaterLoadsReplaceTheEarlier) {
    AdsManager* hub = InitialisedHub(true, SwitchEverythingOn,
                                     {{"First", AdapterStatus::State::NotReady},
                                      {"Second", AdapterStatus::State::Ready},
                                      {"Third", AdapterStatus::State::Ready}});
    EXPECT_TRUE(log->Contains("Adapter: First not ready."));
    EXPECT_TRUE(log->Contains("Adapter: Second is initialized."));
    EXPECT_TRUE(log->Contains("Adapter: Third is initialized."));
    EXPECT_TRUE(hub->isAdmobInitialized);

    std::vector<std::string> loads;
    // Consent is not required in this setup, so no consent form load is mixed in with the ad loads
    // collected here.
    for (const auto& call : mobile->log().Calls())
        if (call.op.starts_with("Load") || call.op == "CreateBannerView") loads.push_back(call.op + " " + call.args[0]);
    // The order matters, because the lists are compared whole. Each banner view is created just
    // before its own load, and the app-open ad comes first.
    const std::vector<std::string> onePass = {
        "LoadAppOpen " + kAdmobAppOpen,
        "CreateBannerView " + kAdmobBanner1,
        "LoadBannerView " + kAdmobBanner1,
        "CreateBannerView " + kAdmobBanner2,
        "LoadBannerView " + kAdmobBanner2,
        "LoadInterstitial " + kAdmobInter,
        "LoadRewardedInterstitial " + kAdmobRewardedInter,
        "LoadRewarded " + kAdmobRewarded,
    };
    std::vector<std::string> twoPasses = onePass;
    twoPasses.insert(twoPasses.end(), onePass.begin(), onePass.end());
    EXPECT_EQ(loads, twoPasses) << "the medium rectangle is not loaded here";
    // Each pass creates two views, four in total. Two are left because the second pass destroys a
    // banner's old view when it makes the new one.
    EXPECT_EQ(mobile->LiveViews(), 2) << "the second pass destroyed the first pass's views";

    // Two interstitial loads are pending, one from each pass. Answering both shows that the hub
    // keeps one ad per kind: the second answer takes the place of the first, which is destroyed
    // once.
    services::FakeFullScreenAd* first = Fill(FullScreenAdKind::Interstitial);
    services::FakeFullScreenAd* second = Fill(FullScreenAdKind::Interstitial);
    EXPECT_NE(first, second);
    EXPECT_EQ(mobile->HeldAd(FullScreenAdKind::Interstitial), second);
    EXPECT_EQ(mobile->CountOf("DestroyInterstitial"), 1) << "the later answer replaced the kept ad";
}

// Separates the two gates. Initialisation loads nothing for an ad-free player, rewarded kinds
// included, while a direct load request is refused for the forced formats and accepted for the two
// rewarded ones.
TEST_F(AdmobNetworkTest, AnAdFreeHubLoadsNothingAtInitialisationButTheRewardedKindsStillLoadOnRequest) {
    AdsManager* hub = InitialisedHub(false);
    EXPECT_TRUE(hub->isAdmobInitialized);
    for (const char* op :
         {"LoadAppOpen", "CreateBannerView", "LoadInterstitial", "LoadRewardedInterstitial", "LoadRewarded"})
        EXPECT_EQ(mobile->CountOf(op), 0) << op;
    hub->LoadAdmobInterstitialAds();
    hub->LoadAdmobBannerads_1();
    hub->LoadAdmobMRecAd();
    hub->LoadAdmobAppOpenAd();
    hub->LoadAdmobRewardedInterstitialAd();
    hub->LoadAdmobRewardedAd();
    // The five are RequestConsentInfoUpdate, Initialize, SetRaiseAdEventsOnMainThread and the two
    // rewarded loads. An exact total also proves that the four forced requests above made no call
    // of any sort.
    EXPECT_EQ(MobileOps().size(), 5u) << "consent, initialisation, and the two rewarded kinds";
    EXPECT_EQ(mobile->CountOf("LoadRewardedInterstitial"), 1);
    EXPECT_EQ(mobile->CountOf("LoadRewarded"), 1);
}

// Fails each of three kinds three times in a row. The first load comes from initialisation and
// each failure adds one, so a kind ends at four loads. The other kinds stay pending meanwhile and
// cannot disturb the count.
TEST_F(AdmobNetworkTest, FailedFullScreenLoadsRetryEverySecondOfGameTimeWithoutLimit) {
    InitialisedHub();
    for (FullScreenAdKind kind :
         {FullScreenAdKind::Interstitial, FullScreenAdKind::RewardedInterstitial, FullScreenAdKind::Rewarded}) {
        SCOPED_TRACE(std::string(services::NameOf(kind)));
        const std::string op = "Load" + std::string(services::NameOf(kind));
        for (int attempt = 1; attempt <= 3; ++attempt) {
            EXPECT_EQ(mobile->CountOf(op), attempt);
            mobile->FailLoad(kind);
            Frames(1);
            // Scale 0 is set after the frame that delivers the failure, so the retry is already
            // waiting. Twelve frames would be enough for it to fire if it ran on real time.
            engine::Time::setTimeScale(0);
            Frames(12);
            EXPECT_EQ(mobile->CountOf(op), attempt) << "the retry waits in game time";
            engine::Time::setTimeScale(1);
            // Four running frames make up the second: after three the count is unchanged, and the
            // fourth brings the retry that the next attempt expects.
            Frames(3);
            EXPECT_EQ(mobile->CountOf(op), attempt) << "not before a second";
            Frames(1);
        }
    }
    // The app-open load from initialisation is still pending here. Twelve frames at normal scale
    // leave room for several one-second retries, so a count of 1 means none was scheduled.
    mobile->FailLoad(FullScreenAdKind::AppOpen);
    Frames(12);
    EXPECT_EQ(mobile->CountOf("LoadAppOpen"), 1) << "a failed app-open load is not retried";
}

// Follows one interstitial from request to reload, and mixes two clocks on purpose: the delay
// before the ad and the overlay's end run in real time, while the reload after closing runs in
// game time.
TEST_F(AdmobNetworkTest, TheInterstitialShowsBehindTheOverlayInRealTimeAndIsReloadedASecondAfterItCloses) {
    AdsManager* hub = InitialisedHub();
    engine::GameObject* overlay = nullptr;
    {
        engine::Engine::BuildScope scope(*engine);
        overlay = engine::GameObject::Create("AdsLoading");
    }
    overlay->SetActive(false);
    hub->AdsLoading = overlay;
    services::FakeFullScreenAd* ad = Fill(FullScreenAdKind::Interstitial);
    ASSERT_NE(ad, nullptr);

    // With game time stopped, the 2 s until the ad and the 3 s until the overlay goes can only
    // pass in real time. A game paused behind the ad would otherwise never get to see it.
    engine::Time::setTimeScale(0);
    const double start = RealNow();
    hub->ShowAdMobInterstitialAd();
    EXPECT_TRUE(overlay->activeSelf());
    while (!ad->shown()) Frames(1);
    EXPECT_NEAR(RealNow() - start, 2.0, 1e-6);
    while (overlay->activeSelf()) Frames(1);
    EXPECT_NEAR(RealNow() - start, 3.0, 1e-6);
    // Checked before Open on purpose. The flag is still false once the ad has been shown, and it
    // is the opened event that sets it.
    EXPECT_FALSE(AdsManager::OppenApp_Not_Shown);
    ad->Open();
    ad->Close();
    Frames(1);
    EXPECT_TRUE(AdsManager::OppenApp_Not_Shown) << "an opened ad skips the next return's app-open ad";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "this network leaves the time scale alone";
    // The reload wait started while the scale was 0, so it has made no progress yet. The count
    // taken next is therefore the baseline, and the load arrives on the fourth frame from here.
    engine::Time::setTimeScale(1);
    const int loads = mobile->CountOf("LoadInterstitial");
    Frames(3);
    EXPECT_EQ(mobile->CountOf("LoadInterstitial"), loads);
    Frames(1);
    EXPECT_EQ(mobile->CountOf("LoadInterstitial"), loads + 1) << "reloaded 1 s after closing";

    // Nothing held and showable: a load instead, and nothing on screen.
    Fill(FullScreenAdKind::Interstitial)->Expire();
    // The held ad has expired, so the show asks for a new one and leaves the overlay hidden. That
    // is the second load after the baseline; the first was the reload after closing.
    hub->ShowAdMobInterstitialAd();
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(mobile->CountOf("LoadInterstitial"), loads + 2);
    // The ad-free setting is changed while the hub runs, and the next show obeys it at once. It
    // neither shows nor loads, so the count stays at two above the baseline.
    engine::Preferences::SetInt("RemoveAds", 1);
    hub->ShowAdMobInterstitialAd();
    EXPECT_EQ(mobile->CountOf("LoadInterstitial"), loads + 2) << "gated by the ad-free rule";
}

// Runs one rewarded kind on a normal hub and the other on an ad-free one, because rewarded ads
// must work for both. The reward callback itself asks for another show, which checks that paying
// out does not overwrite or reuse the callback of the nested request.
TEST_F(AdmobNetworkTest, ARewardedShowPaysItsCallbackOnceOnTheGrantedRewardAndNeverWithoutOne) {
    struct Case {
        FullScreenAdKind kind;
        bool adFree;
    };
    for (const Case& c :
         {Case{FullScreenAdKind::Rewarded, false}, Case{FullScreenAdKind::RewardedInterstitial, true}}) {
        SCOPED_TRACE(std::string(services::NameOf(c.kind)));
        TearDown();
        SetUp();
        AdsManager* hub = InitialisedHub(!c.adFree);
        // An ad-free hub loads nothing at initialisation, so the load that Fill answers has to be
        // requested first.
        if (c.adFree)
            c.kind == FullScreenAdKind::Rewarded ? hub->LoadAdmobRewardedAd() : hub->LoadAdmobRewardedInterstitialAd();
        services::FakeFullScreenAd* ad = Fill(c.kind);
        ASSERT_NE(ad, nullptr);
        int paid = 0;
        int nested = 0;
        // Gives both kinds the same call, so that the reward callback can start the next show of
        // its own kind.
        auto show = [&](AdsManager::RewardUserDelegate reward) {
            if (c.kind == FullScreenAdKind::Rewarded)
                hub->ShowAdmobRewardedAd(std::move(reward));
            else
                hub->ShowAdmobRewardedInterstitialAd(std::move(reward));
        };
        // The reward starts the next rewarded show, which must keep its own callback.
        show([&] {
            ++paid;
            show([&] { ++nested; });
        });
        engine->StepSeconds(2.0f, kDt);
        ASSERT_TRUE(ad->shown());
        ASSERT_TRUE(ad->HasRewardCallback());
        // The first grant pays and runs the nested show; the second must find nothing left to pay.
        // So `paid` ends at 1, and `nested` stays 0 because its own ad has not granted anything.
        ad->GrantReward();
        ad->GrantReward();
        // The nested show finds this ad on screen and loads the next one, which
        // retires it: the hub frees it after the frame, so it closes now.
        ad->Close();
        Frames(1);
        EXPECT_EQ(paid, 1) << "paid once, however often the network grants";
        engine->StepSeconds(2.0f, kDt);
        // Answers the load that the nested show asked for when it found no ad it could show.
        services::FakeFullScreenAd* next = Fill(c.kind);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(nested, 0);

        int unpaid = 0;
        show([&] { ++unpaid; });
        engine->StepSeconds(2.0f, kDt);
        // Plays the ad through without a reward. The callback must stay uncalled even though the
        // ad was shown and closed normally.
        next->Play(false);
        Frames(1);
        EXPECT_EQ(unpaid, 0) << "closed without a reward";
    }
}

// The first part checks where each position setting places banner 1 and which size it gets. The
// second follows banner 2 alone from load to destruction.
TEST_F(AdmobNetworkTest, BannersArePlacedByTheirPositionAndShownASecondAfterLoading) {
    struct Case {
        AdmobBannerPosition position;
        // False for the two smart banner positions, which create no view at all. The size and
        // place in those rows are fillers and are not compared.
        bool makesView;
        services::AdSize::Kind size;
        services::AdPosition place;
    };
    using Kind = services::AdSize::Kind;
    using P = services::AdPosition;
    const std::vector<Case> cases = {
        {AdmobBannerPosition::TopSmartBanner, false, Kind::Standard, P::Top},
        {AdmobBannerPosition::BottomSmartBanner, false, Kind::Standard, P::Top},
        {AdmobBannerPosition::TopCenter, true, Kind::Standard, P::Top},
        {AdmobBannerPosition::BottomCenter, true, Kind::Standard, P::Bottom},
        {AdmobBannerPosition::BottomLeft, true, Kind::Standard, P::BottomLeft},
        {AdmobBannerPosition::AdaptiveTopRight, true, Kind::AdaptiveFullWidth, P::TopRight},
        {AdmobBannerPosition::AdaptiveBottom, true, Kind::AdaptiveFullWidth, P::Bottom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        TearDown();
        SetUp();
        InitialisedHub(true, [&](AdsManager& hub) {
            hub.adMobMediation.isAdMobBannerShowing1 = true;
            hub.adMobMediation.AdmobBanner_1_AdsPosition = c.position;
        });
        // The message alone does not prove that a banner exists, since the two positions without a
        // view log it too.
        EXPECT_TRUE(log->Contains("Show Banner Ads Position  Hub")) << "logged with or without a view";
        services::FakeBannerView* view = mobile->View(kAdmobBanner1);
        ASSERT_EQ(view != nullptr, c.makesView);
        if (!view) continue;
        EXPECT_EQ(view->size().kind, c.size);
        EXPECT_EQ(view->position(), c.place);
        EXPECT_FALSE(view->visible()) << "hidden until it has loaded";
    }

    // Banner 2 alone: shown 1 s of game time after it loaded.
    TearDown();
    SetUp();
    AdsManager* hub = InitialisedHub(true, [](AdsManager& hub) { hub.adMobMediation.isAdMobBannerShowing2 = true; });
    EXPECT_EQ(mobile->View(kAdmobBanner1), nullptr);
    EXPECT_FALSE(log->Contains("Show Banner Ads Position  "));
    services::FakeBannerView* view = mobile->View(kAdmobBanner2);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->position(), services::AdPosition::TopRight);
    // The answer takes one frame to arrive and the second of game time takes four more, so the
    // banner is hidden after four frames and visible after five.
    view->SucceedLoad();
    Frames(4);
    EXPECT_FALSE(view->visible());
    Frames(1);
    EXPECT_TRUE(view->visible());
    // Hiding keeps the view, so showing it again works at once and needs no new load. Only
    // DestroyBanner ends its life.
    hub->HideAdmobBannerAd();
    EXPECT_FALSE(view->visible());
    hub->ShowAdmobBanner_2();
    EXPECT_TRUE(view->visible());
    hub->DestroyBanner();
    EXPECT_TRUE(view->destroyed());
}

// The medium rectangle is the one format left out of the initial loads. Its first show only
// creates and loads the view, and a second show is needed to make it visible.
TEST_F(AdmobNetworkTest, TheMediumRectangleLoadsOnItsFirstShowAndLogsItsEvents) {
    AdsManager* hub = InitialisedHub(true, [](AdsManager& hub) {
        hub.adMobMediation.isAdMobMRecShowing = true;
        hub.adMobMediation.AdmobMRecPosition = MRecAdsPosition::TopRight;
    });
    // The reporters are created after the hub is up and before the first view event, so that the
    // lists below hold the whole history of this view.
    RecordingReporters* reporters = MakeReporters();
    EXPECT_EQ(mobile->View(kAdmobMRec), nullptr) << "not loaded at initialisation";
    hub->ShowAdmobMRecAd();
    EXPECT_TRUE(log->Contains("Load Medium Rectangle"));
    services::FakeBannerView* view = mobile->View(kAdmobMRec);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->size().kind, services::AdSize::Kind::MediumRectangle);
    EXPECT_EQ(view->position(), services::AdPosition::TopRight);
    // Fires the view's events in one go, including a failure after a success, so that a single
    // frame covers each log line. The failure does not discard the view: the second show below
    // still makes it visible.
    view->SucceedLoad();
    view->RecordImpression();
    view->Pay(2500, "EUR");
    view->Open();
    view->Close();
    view->Click();
    view->FailLoad({3, "gone"});
    Frames(1);
    for (const char* line :
         {"Banner view loaded an ad with response : fake response", "Banner view recorded an impression.",
          "Banner view paid 2500 EUR.", "Banner view full screen content opened.",
          "Banner view full screen content closed.", "Banner view failed to load an ad with error : gone"})
        EXPECT_TRUE(log->Contains(line)) << line;
    EXPECT_FALSE(view->visible()) << "a loaded medium rectangle waits for its show";
    hub->ShowAdmobMRecAd();
    EXPECT_TRUE(view->visible());
    EXPECT_TRUE(log->Contains("Show AdMob Medium Rectangle Ads"));
    EXPECT_EQ(reporters->analytics, std::vector<std::string>{"MediumRectangle " + kAdmobMRec + " 2500 FakeSource"});
    EXPECT_EQ(reporters->attribution,
              (std::vector<std::string>{"impression MRecBannerAd " + kAdmobMRec + " FakeSource",
                                        "click MRecBannerAd " + kAdmobMRec + " FakeSource"}));
    EXPECT_TRUE(AdsManager::OppenApp_Not_Shown);
    hub->HideAdmobMRecAd();
    EXPECT_FALSE(view->visible());
    hub->DestroyMediumRectangleAd();
    EXPECT_TRUE(view->destroyed());
}

// In test mode the hub loads the test units but reports under the configured ones, so the two sets
// of ids must not be mixed up. One ad is filled without an adapter source to show that its reports
// still go out.
TEST_F(AdmobNetworkTest, EveryFormatReportsWithItsConfiguredIdEvenInTestModeAndPassesAMissingAdapterOn) {
    AdsManager* hub = InitialisedHub(true, [](AdsManager& hub) {
        SwitchEverythingOn(hub);
        hub.adMobMediation.isAdAdmobTestAds = true;
    });
    RecordingReporters* reporters = MakeReporters();
    EXPECT_EQ(LoadsOf("LoadInterstitial"), std::vector<std::string>{kAdmobTestInter}) << "test units load";
    EXPECT_EQ(LoadsOf("LoadRewardedInterstitial"), std::vector<std::string>{kAdmobTestRewardedInter});
    EXPECT_EQ(LoadsOf("LoadRewarded"), std::vector<std::string>{kAdmobTestRewarded});
    EXPECT_EQ(LoadsOf("LoadAppOpen"), std::vector<std::string>{kAdmobTestAppOpen});
    EXPECT_NE(mobile->View(kAdmobTestBanner), nullptr);

    // The empty source makes this ad's report lines end in "none", while the ads filled by default
    // name FakeSource.
    mobile->SucceedLoad(FullScreenAdKind::Interstitial, std::nullopt);
    mobile->SucceedLoad(FullScreenAdKind::RewardedInterstitial);
    mobile->SucceedLoad(FullScreenAdKind::Rewarded);
    mobile->SucceedLoad(FullScreenAdKind::AppOpen);
    Frames(1);
    for (FullScreenAdKind kind : {FullScreenAdKind::Interstitial, FullScreenAdKind::RewardedInterstitial,
                                  FullScreenAdKind::Rewarded, FullScreenAdKind::AppOpen}) {
        ASSERT_NE(mobile->HeldAd(kind), nullptr);
        mobile->HeldAd(kind)->Pay(1000);
        mobile->HeldAd(kind)->Click();
    }
    ASSERT_NE(mobile->View(kAdmobTestBanner), nullptr);
    // Both banners load the same test unit, so the id alone cannot tell them apart. The view found
    // here belongs to banner 2, as the expected report shows.
    mobile->View(kAdmobTestBanner)->SucceedLoad();
    mobile->View(kAdmobTestBanner)->Pay(7);
    Frames(1);
    (void)hub;
    EXPECT_EQ(reporters->analytics,
              (std::vector<std::string>{
                  "Interstitial " + kAdmobInter + " 1000 none",
                  "RewardedInterstitial " + kAdmobRewardedInter + " 1000 FakeSource",
                  "Rewarded " + kAdmobRewarded + " 1000 FakeSource",
                  "AppOpen " + kAdmobAppOpen + " 1000 FakeSource",
                  "Banner2 " + kAdmobBanner2 + " 7 FakeSource",
              }));
    // No ad here records an impression, so the impression lines come from the payments. The banner
    // is paid but not clicked and therefore has one line, where the full-screen kinds have two.
    const std::vector<std::string> attribution = {
        "impression InterstitialAd " + kAdmobInter + " none",
        "click InterstitialAd " + kAdmobInter + " none",
        "impression RewardedInterstitialAd " + kAdmobRewardedInter + " FakeSource",
        "click RewardedInterstitialAd " + kAdmobRewardedInter + " FakeSource",
        "impression RewardedAd " + kAdmobRewarded + " FakeSource",
        "click RewardedAd " + kAdmobRewarded + " FakeSource",
        "impression AppOpen " + kAdmobAppOpen + " FakeSource",
        "click AppOpen " + kAdmobAppOpen + " FakeSource",
        "impression BannerAd " + kAdmobBanner2 + " FakeSource",
    };
    EXPECT_EQ(reporters->attribution, attribution);
}

// Adds a pinned wall clock, because the spacing between app-open ads and their expiry are measured
// in UTC and not in engine time. Stepping frames does not move this clock; only AtSeconds does.
class AdmobAppOpenTest : public AdmobNetworkTest {
protected:
    void SetUp() override {
        AdmobNetworkTest::SetUp();
        engine::Clock::SetFixedUtc(std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50));
    }
    // Seconds count from the fixed start set in SetUp, not from the previous call, so
    // AtSeconds(105) after AtSeconds(100) moves the clock by 5 s.
    void AtSeconds(int seconds) {
        engine::Clock::SetFixedUtc(std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50) +
                                   std::chrono::seconds(seconds));
    }
    // Plays one trip out of the app and back. The frame in between lets the hub see the loss of
    // focus before the return, and the last one lets it act on the return.
    void Return() {
        engine::Application::SimulateFocusChange(false);
        Frames(1);
        engine::Application::SimulateFocusChange(true);
        Frames(1);
    }
    // A hub whose first app-open ad of the run has loaded and been shown.
    AdsManager* HubPastTheFirstAppOpen() {
        AdsManager* hub = InitialisedHub();
        services::FakeFullScreenAd* first = Fill(FullScreenAdKind::AppOpen);
        EXPECT_TRUE(first->shown()) << "the first app-open ad shows as soon as it loads";
        EXPECT_FALSE(AdsManager::firstOpen);
        first->Close();
        Frames(1);
        return hub;
    }
};

// Checks the limit from both sides. After a show at 100 s, 105 s is too soon and 111 s is fine,
// which also proves that the refused return at 105 s did not restart the wait. From 111 s, 121 s
// is exactly ten seconds and still refused, and 122 s passes.
TEST_F(AdmobAppOpenTest, ReturnsShowTheAdOnlyMoreThanTenSecondsAfterThePreviousPass) {
    HubPastTheFirstAppOpen();
    EXPECT_EQ(mobile->CountOf("LoadAppOpen"), 2) << "reloaded at once on close";
    services::FakeFullScreenAd* ad = Fill(FullScreenAdKind::AppOpen);
    ASSERT_FALSE(ad->shown());

    struct Step {
        int at;
        bool shows;
    };
    for (const Step& step : {Step{100, true}, Step{105, false}, Step{111, true}, Step{121, false}, Step{122, true}}) {
        SCOPED_TRACE(step.at);
        AtSeconds(step.at);
        const int shows = mobile->CountOf("ShowAppOpen");
        const int loads = mobile->CountOf("LoadAppOpen");
        Return();
        // Counts a show or a fallback load as one pass, since either means that the spacing let
        // the return through. The reload after Close falls outside the count, because both
        // baselines are read again at each step.
        EXPECT_EQ(mobile->CountOf("ShowAppOpen") - shows + mobile->CountOf("LoadAppOpen") - loads, step.shows ? 1 : 0);
        // An ad that was shown is closed and its reload filled, so the next step starts with a
        // fresh ad and only the spacing can refuse it.
        if (mobile->HeldAd(FullScreenAdKind::AppOpen) && mobile->HeldAd(FullScreenAdKind::AppOpen)->shown()) {
            mobile->HeldAd(FullScreenAdKind::AppOpen)->Close();
            Frames(1);
            Fill(FullScreenAdKind::AppOpen);
        }
    }
}

// Covers the returns that must stay quiet and what they leave behind. A return that only clears
// the flag does not stamp the time, so the next one can show the ad without waiting ten seconds.
TEST_F(AdmobAppOpenTest, TheFirstReturnAfterAnAdOrBeforeTheFirstAppOpenShowsNothing) {
    AdsManager* hub = InitialisedHub();
    Return();
    EXPECT_FALSE(AdsManager::TimeForAppOpenAds) << "nothing before the run's first app-open ad has loaded";
    Fill(FullScreenAdKind::AppOpen)->Close();
    Frames(1);
    services::FakeFullScreenAd* ad = Fill(FullScreenAdKind::AppOpen);

    // A primary interstitial closed: the next return clears the flag only.
    AdsManager::OppenApp_Not_Shown = true;
    Return();
    EXPECT_FALSE(AdsManager::OppenApp_Not_Shown);
    EXPECT_FALSE(ad->shown());
    EXPECT_FALSE(AdsManager::TimeForAppOpenAds) << "the stamp is left alone";
    Return();
    EXPECT_TRUE(ad->shown());

    // With the switch off the spacing still stamps.
    hub->adMobMediation.isAdMobAppOpenShowing = false;
    // Sixty seconds is well past the spacing, so this return counts as a pass and moves the stamp
    // although the format is switched off.
    AtSeconds(60);
    Return();
    EXPECT_EQ(*AdsManager::TimeForAppOpenAds,
              std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50) + std::chrono::seconds(60));
}

// The ad is loaded at second 0 of the pinned clock. It is available at 14340 s and no longer at
// 14400 s, so exactly four hours already counts as expired.
TEST_F(AdmobAppOpenTest, AnAppOpenAdExpiresFourHoursAfterItLoaded) {
    AdsManager* hub = HubPastTheFirstAppOpen();
    services::FakeFullScreenAd* ad = Fill(FullScreenAdKind::AppOpen);
    AtSeconds(4 * 3600 - 60);
    EXPECT_TRUE(hub->IsAppOpenAdAvailable());
    AtSeconds(4 * 3600);
    EXPECT_FALSE(hub->IsAppOpenAdAvailable());
    const int loads = mobile->CountOf("LoadAppOpen");
    // Asking to show an expired ad destroys it and requests a replacement, with nothing shown by
    // this call.
    hub->ShowAdmobAppOpenAd();
    EXPECT_FALSE(ad->shown());
    EXPECT_EQ(mobile->CountOf("LoadAppOpen"), loads + 1) << "a new one is loaded instead";
    EXPECT_TRUE(ad->destroyed());
}

}  // namespace
