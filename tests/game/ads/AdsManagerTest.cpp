// The ad hub on the scriptable primary network: its start, the ad-free rule,
// the loading loop's timing, every show with its event orders, the reports,
// and the mends (display failure, stale reward, a forced ad over a rewarded one,
// re-entrant rewards).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "tests/game/ads/AdHubFixture.h"

using namespace ads_testing;
using services::FakeMediationAdNetwork;
using Playback = FakeMediationAdNetwork::Playback;
using LoadPolicy = FakeMediationAdNetwork::LoadPolicy;

namespace {

// Drives one hub through the fakes of AdHubTest. A test asks for a show, makes the fake network
// report what happened to the ad, steps at least one frame so the hub can act on it, and then
// checks the network's call log, the hub's static flags and a payment counter. Frames last 0.25 s,
// so a count of frames is a span of real time: 40 frames are 10 s.
class AdsManagerTest : public AdHubTest {
protected:
    // Steps frame by frame until `until` seconds of real time, noting each
    // load the network receives as "<op> <unit>@<time>".
    std::vector<std::string> LoadsUntil(double until) {
        std::vector<std::string> loads;
        // Calls already in the log are skipped, so only loads that arrive after this point are
        // noted. A caller must therefore not have stepped past the first load it wants to see.
        size_t seen = network->log().Calls().size();
        auto note = [&] {
            const auto& calls = network->log().Calls();
            for (; seen < calls.size(); ++seen)
                if (calls[seen].op.rfind("Load", 0) == 0)
                    loads.push_back(calls[seen].op + " " + calls[seen].args[0] + "@" + Seconds(RealNow()));
        };
        note();
        // The small margin absorbs rounding in the clock, so a time a hair under `until` does not
        // cost an extra frame. The frame that lands on `until` is still noted: with 8.0, a load at
        // 8.00 is in the list.
        while (RealNow() + 1e-9 < until) {
            engine->Step(kDt);
            note();
        }
        return loads;
    }
    // Cuts to two decimals without rounding: 3.5 becomes "3.500000" and then "3.50". That loses
    // nothing here, because frame times are multiples of 0.25.
    static std::string Seconds(double t) {
        std::string text = std::to_string(t);
        return text.substr(0, text.find('.') + 3);
    }

    // A hub whose network is ready, with `readyUnits` loaded (their loaded
    // events delivered) and ready to show.
    AdsManager* ReadyHub(bool forcedAds, const std::vector<std::string>& readyUnits,
                         const std::function<void(AdsManager&)>& configure = {}) {
        // Must come before the hub's first frame. A hub that starts ad-free creates no banners for
        // the rest of its run, even if forced ads are allowed later.
        if (forcedAds) AllowForcedAds();
        AdsManager* hub = MakeHub(configure);
        StartAndInitialise();
        for (const std::string& unit : readyUnits) network->SucceedLoad(unit);
        // The loaded events have to be handled before a test asks for a show, hence one more frame
        // after the loads succeed.
        Frames(1);
        return hub;
    }
};

// Devices are registered only when test mode is on and the list is not empty, so the table runs
// through the four combinations. The whole list of calls is compared, which means an extra call or
// a changed order fails too.
TEST_F(AdsManagerTest, StartsThePrimaryNetworkInOrderAndNeverLogsTheKeyOrIds) {
    struct Case {
        bool testMode;
        std::vector<std::string> devices;
        bool registersDevices;
    };
    const std::vector<Case> cases = {
        {false, {}, false}, {true, {}, false}, {false, {"device-a"}, false}, {true, {"device-a", "device-b"}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "testMode " << c.testMode << ", devices " << c.devices.size());
        // The framework has already run SetUp once and will run TearDown once after the body.
        // Tearing down first and then setting up keeps the pairs balanced and gives each case a
        // new engine and new fakes.
        TearDown();
        SetUp();
        MakeHub([&](AdsManager& hub) {
            hub.isTestMode = c.testMode;
            hub.TestDevices = c.devices;
        });
        engine->Step(kDt);
        std::vector<std::string> expected = {"SetHasUserConsent", "SetSdkKey"};
        if (c.registersDevices) expected.push_back("SetTestDeviceAdvertisingIds");
        expected.push_back("InitializeSdk");
        // This check also secures the two below it, which read the consent and the key by their
        // position in the log.
        EXPECT_EQ(network->log().Ops(), expected);
        EXPECT_EQ(network->log().Calls()[0].args, std::vector<std::string>{"true"}) << "consent is always given";
        EXPECT_EQ(network->log().Calls()[1].args, std::vector<std::string>{kSdkKey});
        EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
        EXPECT_TRUE(AdsManager::instance->IsInvoking("AdmobSdkInitializing"));

        network->CompleteInitialize();
        // Ten seconds take the hub past the delayed secondary start and through several loading
        // steps, so the messages written along the way are searched as well, not just those of the
        // start.
        Frames(40);
        for (const engine::LogEntry& entry : log->Entries())
            for (const std::string& secret : {kSdkKey, kInter, kRewardedInter, kRewarded, std::string("device-a")})
                EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    }
}

TEST_F(AdsManagerTest, TheSecondaryStartComesTwoSecondsOfGameTimeAfterTheFirstFrame) {
    MakeHub();
    engine->Step(kDt);
    engine::Time::setTimeScale(0);
    // Five seconds of real time pass here with no game time, well over the two-second delay. A
    // start that waited on real time would already have fired.
    Frames(20);
    EXPECT_TRUE(AdsManager::instance->IsInvoking("AdmobSdkInitializing")) << "game time stands still";
    engine::Time::setTimeScale(1);
    // Eight frames of 0.25 s make exactly the 2 s of game time the pending call still needs, since
    // none of it ran while the scale was 0.
    Frames(8);
    EXPECT_FALSE(AdsManager::instance->IsInvoking("AdmobSdkInitializing"));
}

// Forced ads need three things at once: a holder that still exists, its switch on, and "RemoveAds"
// at 0. Each of the first four rows breaks one of them and must come out ad-free; the last row
// meets them all.
TEST_F(AdsManagerTest, TheAdFreeRuleGoesByTheLiveHolderItsSwitchAndTheStoredPreference) {
    struct Case {
        const char* name;
        bool holder;
        bool adkey;
        int removeAds;
        bool destroyHolder;
        bool adFree;
    };
    const Case cases[] = {
        {"no holder", false, false, 0, false, true},    {"switch off", true, false, 0, false, true},
        {"preference set", true, true, 1, false, true}, {"holder destroyed", true, true, 0, true, true},
        {"forced ads on", true, true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This loop does not rebuild the engine between cases, so the statics are reset to keep
        // one case's holder from counting in the next.
        RemoteConfigurationSetting::ResetStatics();
        if (c.holder) {
            RemoteConfigurationSetting* holder = MakeHolder(c.adkey);
            if (c.destroyHolder) engine::Object::DestroyImmediate(holder->gameObject());
        }
        // Has to follow MakeHolder, which writes "RemoveAds" itself. For "switch off" it stores 1,
        // and setting it back to 0 here leaves the switch as the only reason for being ad-free.
        engine::Preferences::SetInt("RemoveAds", c.removeAds);
        EXPECT_EQ(AdsManager::IsRemoveAds(), c.adFree);
    }
}

// The hub starts without a holder and is therefore ad-free. Both banners are enabled in its
// settings, so their absence can only come from that rule.
TEST_F(AdsManagerTest, AnAdFreeStartCreatesNoBannersForTheRunAndLoadsOnlyRewardedUnits) {
    MakeHub([](AdsManager& hub) {
        hub.isShowBanner = true;
        hub.isShowBanner2 = true;
        hub.IsRewardVideoShow = true;
    });
    StartAndInitialise();
    AllowForcedAds();  // a later fetch turns forced ads on
    Frames(40);
    EXPECT_EQ(network->CountOf("CreateBanner"), 0);
    EXPECT_EQ(network->CountOf("CreateMRec"), 0);
    // The first load is sent during the start, before forced ads are allowed. An ad-free pass
    // skips the plain interstitial unit and begins with the rewarded one.
    EXPECT_EQ(network->log().CallsOf("LoadInterstitial").front().args[0], kRewardedInter);
    EXPECT_EQ(network->CountOf("LoadRewarded"), 1);
}

TEST_F(AdsManagerTest, BannersAndTheMediumRectangleAreCreatedShownAndMoved) {
    AllowForcedAds();
    AdsManager* hub = MakeHub([](AdsManager& hub) {
        hub.isShowBanner = true;
        hub._BannerPosition = services::ViewPosition::BottomCenter;
    });
    StartAndInitialise();
    std::vector<std::vector<std::string>> bannerCalls;
    for (const auto& call : network->log().Calls())
        if (call.op.find("Banner") != std::string::npos || call.op == "CreateMRec") {
            // Puts the operation and its arguments in one row, so a single comparison covers the
            // order of the calls and their values. The second banner is not enabled and must not
            // appear.
            std::vector<std::string> entry{call.op};
            entry.insert(entry.end(), call.args.begin(), call.args.end());
            bannerCalls.push_back(entry);
        }
    const std::vector<std::vector<std::string>> expected = {
        {"CreateBanner", kBanner, "7", "true"},
        {"SetBannerExtraParameter", kBanner, "adaptive_banner", "true"},
        {"SetBannerBackgroundColor", kBanner, "0.000000", "0.000000", "0.000000", "1.000000"},
        {"SetBannerWidth", kBanner, "300.000000"},
        {"CreateMRec", kMRec, "6", "true"},
    };
    EXPECT_EQ(bannerCalls, expected);

    network->SucceedLoad(kBanner);
    Frames(1);
    EXPECT_EQ(network->log().CallsOf("ShowBanner").size(), 1u) << "a loaded banner is shown";

    EXPECT_FALSE(hub->IsMediumBannerReady());
    hub->ShowMediumBanner();
    EXPECT_EQ(network->CountOf("ShowMRec"), 0) << "not loaded yet";
    network->SucceedLoad(kMRec);
    Frames(1);
    EXPECT_TRUE(hub->IsMediumBannerReady());
    hub->ShowMediumBanner();
    EXPECT_EQ(network->CountOf("ShowMRec"), 1);
    // A failed load takes back the readiness that the earlier success gave, so the hub has to
    // track the latest answer and not just the first success.
    network->FailLoad(kMRec);
    Frames(1);
    EXPECT_FALSE(hub->IsMediumBannerReady());

    hub->HideSmallBanner();
    EXPECT_EQ(network->CountOf("HideBanner"), 2) << "both banners, enabled or not";
    hub->ResetBannerPos(services::ViewPosition::TopRight);
    // Only the last three calls matter: moving a banner hides it, updates its position and shows
    // it again, in that order. This adds one ShowBanner to the one made when the banner loaded,
    // which gives the count of 2 checked at the end.
    const auto tail = network->log().Ops();
    EXPECT_EQ(std::vector<std::string>(tail.end() - 3, tail.end()),
              (std::vector<std::string>{"HideBanner", "UpdateBannerPosition", "ShowBanner"}));

    // Only the stored preference changes; the holder stays alive with its switch on. The rule is
    // thus evaluated at each show and not remembered from the start.
    engine::Preferences::SetInt("RemoveAds", 1);
    hub->ShowSmallBanner();
    hub->ShowMediumBanner();
    EXPECT_EQ(network->CountOf("ShowBanner"), 2) << "showing is gated by the ad-free rule";
    EXPECT_EQ(network->CountOf("ShowMRec"), 1);
}

// Gives the loop's schedule to the frame. In "ad-free, loads fail" the load at 0.50 is followed by
// 1.5 s, the step at 2.00 has nothing to load and costs 2 s, and the unit comes round again at
// 4.00, then at 7.50. With forced ads and video on, each step loads, so the loads are 1.5 s apart.
TEST_F(AdsManagerTest, TheLoadingLoopWaitsOneAndAHalfSecondsAfterEachLoadAndTwoAfterAnIdleStep) {
    struct Case {
        const char* name;
        bool forcedAds;
        bool rewardedVideo;
        LoadPolicy policy;
        std::vector<std::string> loads;
    };
    const std::string ri = "LoadInterstitial " + kRewardedInter;
    const std::string in = "LoadInterstitial " + kInter;
    const std::string rv = "LoadRewarded " + kRewarded;
    const std::vector<Case> cases = {
        {"ad-free, loads fail", false, false, LoadPolicy::Fail, {ri + "@0.50", ri + "@4.00", ri + "@7.50"}},
        {"ad-free, nothing answers", false, true, LoadPolicy::Manual, {ri + "@0.50", rv + "@2.00"}},
        {"ad-free, nothing answers, no video", false, false, LoadPolicy::Manual, {ri + "@0.50"}},
        {"forced ads, loads fail",
         true,
         true,
         LoadPolicy::Fail,
         {in + "@0.50", ri + "@2.00", rv + "@3.50", in + "@5.00", ri + "@6.50", rv + "@8.00"}},
        {"forced ads, loads succeed", true, true, LoadPolicy::Succeed, {in + "@0.50", ri + "@2.00", rv + "@3.50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        network->SetDefaultLoadPolicy(c.policy);
        if (c.forcedAds) AllowForcedAds();
        MakeHub([&](AdsManager& hub) { hub.IsRewardVideoShow = c.rewardedVideo; });
        // StartAndInitialise is not used here because its second frame would already send the
        // first load, at 0.50. LoadsUntil has to be watching when that frame runs.
        engine->Step(kDt);
        network->CompleteInitialize();
        EXPECT_EQ(LoadsUntil(8.0), c.loads);
    }
}

TEST_F(AdsManagerTest, TheLoopRunsOnWhileTheGameIsPaused) {
    network->SetDefaultLoadPolicy(LoadPolicy::Fail);
    MakeHub();
    // With the scale at 0 from before the first frame, waits on game time would never end. The 18
    // frames of this test are 4.5 s of real time, enough for the failed unit to be requested a
    // second time.
    engine::Time::setTimeScale(0);
    StartAndInitialise();
    Frames(16);
    EXPECT_EQ(network->CountOf("LoadInterstitial"), 2);
}

// A forced show prefers the interstitial unit and takes the rewarded-interstitial unit only when
// the first is not ready. The flag that gets set tells which unit is playing:
// IsDisplayInterstitial for the first, RewardedInterstitial for the second. Neither may be set
// when no ad was shown.
TEST_F(AdsManagerTest, ShowInterstitialPicksTheInterstitialUnitThenTheRewardedOneAndNothingWhenAdFree) {
    struct Case {
        const char* name;
        bool forcedAds;
        std::vector<std::string> ready;
        std::vector<std::string> shown;
        bool displayFlag;
        bool rewardedFlag;
    };
    const std::vector<Case> cases = {
        {"both ready", true, {kInter, kRewardedInter}, {kInter}, true, false},
        {"only the rewarded unit", true, {kRewardedInter}, {kRewardedInter}, false, true},
        {"none ready", true, {}, {}, false, false},
        {"ad-free", false, {kInter, kRewardedInter}, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AdsManager* hub = ReadyHub(c.forcedAds, c.ready);
        engine::Time::setTimeScale(0);  // the ad break pauses the game for it
        hub->ShowInterstitial();
        std::vector<std::string> shown;
        for (const auto& call : network->log().CallsOf("ShowInterstitial")) shown.push_back(call.args[0]);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(AdsManager::IsDisplayInterstitial, c.displayFlag);
        EXPECT_EQ(AdsManager::RewardedInterstitial, c.rewardedFlag);
        // Without a shown ad there is no close to wait for, so the game stays paused and the
        // checks below would not apply.
        if (c.shown.empty()) continue;

        network->Play(c.shown[0], Playback{});
        Frames(1);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "a closed interstitial gives the game back";
        EXPECT_FALSE(AdsManager::IsDisplayInterstitial);
        EXPECT_FALSE(AdsManager::RewardedInterstitial);
        EXPECT_TRUE(AdsManager::OppenApp_Not_Shown);
    }
}

TEST_F(AdsManagerTest, AShownInterstitialUnitIsNotReloadedUntilItCloses) {
    AllowForcedAds();
    network->SetDefaultLoadPolicy(LoadPolicy::Fail);
    AdsManager* hub = MakeHub();
    StartAndInitialise();
    // The Fail policy has just refused this unit's load, so it is made ready by hand. The policy
    // also means that any further request would fail and be repeated, which makes an unwanted
    // reload easy to see.
    network->SetReady(kInter, true);
    hub->ShowInterstitial();
    // Both interstitial units are loaded through the same operation, so a plain CountOf would mix
    // in the loads of the rewarded one.
    auto interLoads = [&] {
        int count = 0;
        for (const auto& call : network->log().CallsOf("LoadInterstitial")) count += call.args[0] == kInter;
        return count;
    };
    Frames(40);
    EXPECT_EQ(interLoads(), 1) << "only the load before the show";
    network->Hide(kInter);
    Frames(20);
    EXPECT_GT(interLoads(), 1);
}

// The order of choice is the reverse of a forced show: the rewarded unit first, then the
// interstitial one. The hub is ad-free throughout, which must not block an ad the player asked
// for. Closing is enough to be paid, as this format does not wait for a separate reward event.
TEST_F(AdsManagerTest, ARewardedInterstitialPaysOnceOnCloseWatchedOrNotEvenWhileAdFree) {
    struct Case {
        const char* name;
        std::vector<std::string> ready;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"rewarded unit", {kRewardedInter, kInter}, kRewardedInter},
        {"falls back to the interstitial unit", {kInter}, kInter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AdsManager* hub = ReadyHub(false, c.ready);
        int paid = 0;
        hub->ShowRewardedInterstitial([&] { ++paid; });
        ASSERT_EQ(network->log().CallsOf("ShowInterstitial").size(), 1u);
        EXPECT_EQ(network->log().CallsOf("ShowInterstitial")[0].args[0], c.shown);
        EXPECT_TRUE(AdsManager::RewardedInterstitial);
        engine::Time::setTimeScale(0);

        network->Display(c.shown);
        Frames(1);
        EXPECT_EQ(paid, 0) << "nothing is paid before the close";
        network->Hide(c.shown);  // closed before its end
        Frames(1);
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(AdsManager::RewardedInterstitial);
        EXPECT_FALSE(AdsManager::IsDisplayInterstitial);
        EXPECT_TRUE(AdsManager::OppenApp_Not_Shown);
        // The first close has to use up the callback. Otherwise a repeated close event would pay
        // the same reward again.
        network->Hide(c.shown);
        Frames(1);
        EXPECT_EQ(paid, 1) << "a second close pays nothing";
    }
}

// A callback may be kept only if its show really starts. If one were stored here, the close of the
// forced ad further down would find it and pay for an ad that was not seen.
TEST_F(AdsManagerTest, ARewardedShowWithNothingReadyNeverPays) {
    AdsManager* hub = ReadyHub(true, {});
    int paid = 0;
    hub->ShowRewardedInterstitial([&] { ++paid; });
    hub->ShowRewardedVideo([&] { ++paid; });
    EXPECT_EQ(network->CountOf("ShowInterstitial") + network->CountOf("ShowRewarded"), 0);

    network->SetReady(kInter, true);
    hub->ShowInterstitial();
    network->Play(kInter, Playback{});
    Frames(2);
    EXPECT_EQ(paid, 0) << "not even when a later forced ad closes";
}

// Unlike the rewarded interstitial, a video pays on its reward event and not on its close. The
// close may come first, so it must not discard a callback whose reward can still arrive.
TEST_F(AdsManagerTest, ARewardedVideoPaysWhenTheRewardComesBeforeOrAfterTheClose) {
    struct Case {
        const char* name;
        Playback playback;
        int paid;
    };
    const Case cases[] = {
        {"reward, then close", Playback{true, false, 0.01}, 1},
        {"close, then reward", Playback{true, true, 0.01}, 1},
        {"closed without a reward", Playback{false, false, 0.01}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AdsManager* hub = ReadyHub(false, {kRewarded}, [](AdsManager& hub) { hub.IsRewardVideoShow = true; });
        int paid = 0;
        engine::Time::setTimeScale(0);
        hub->ShowRewardedVideo([&] { ++paid; });
        EXPECT_TRUE(AdsManager::RewardVideoads);
        ASSERT_EQ(network->CountOf("ShowRewarded"), 1);
        EXPECT_EQ(paid, 0) << "never inside the show call";
        network->Play(kRewarded, c.playback);
        Frames(1);
        EXPECT_EQ(paid, c.paid);
        EXPECT_FALSE(AdsManager::RewardVideoads);
        EXPECT_TRUE(AdsManager::OppenApp_Not_Shown);
        EXPECT_EQ(engine::Time::timeScale(), c.paid ? 1.0f : 0.0f) << "only the reward sets the time scale";

        const int loadsBefore = network->CountOf("LoadRewarded");
        Frames(24);
        EXPECT_GT(network->CountOf("LoadRewarded"), loadsBefore) << "the unit is loaded again";
    }
}

// The unrewarded video leaves a callback that a late reward could still claim. The forced ad is
// then made to play on the rewarded-interstitial unit, whose close pays in a rewarded show, so the
// hub must tell the two kinds of show apart by more than the unit.
TEST_F(AdsManagerTest, AForcedAdNeverPaysARewardLeftOverFromAnEarlierVideo) {
    AdsManager* hub = ReadyHub(true, {kRewarded}, [](AdsManager& hub) { hub.IsRewardVideoShow = true; });
    int paid = 0;
    hub->ShowRewardedVideo([&] { ++paid; });
    network->Play(kRewarded, Playback{});  // closed without a reward
    Frames(1);
    network->SetReady(kRewardedInter, true);
    hub->ShowInterstitial();  // falls back to the rewarded-interstitial unit
    network->Play(kRewardedInter, Playback{});
    Frames(1);
    EXPECT_EQ(paid, 0);
}

// Two shows overlap, so the state of the rewarded one has to outlive the end of the forced one.
// The rows cover both interstitial units in either role, the video under each of them, and a
// forced ad that fails to display.
TEST_F(AdsManagerTest, AForcedAdDuringARewardedShowLeavesItsRewardToBePaidOnceWhenItsOwnAdEnds) {
    // The rewarded show starts first; a forced interstitial opens over it and
    // ends (or fails to display), then the rewarded ad ends.
    struct Case {
        const char* name;
        std::string rewardedUnit;  // the unit the rewarded show plays
        std::string forcedUnit;  // the unit the forced show picks
        bool forcedFails;
    };
    const Case cases[] = {
        {"rewarded interstitial, forced on the interstitial unit", kRewardedInter, kInter, false},
        {"rewarded on the interstitial unit, forced on the other", kInter, kRewardedInter, false},
        {"rewarded video, forced on the interstitial unit", kRewarded, kInter, false},
        {"rewarded video, forced on the rewarded-interstitial unit", kRewarded, kRewardedInter, false},
        {"rewarded interstitial, the forced ad fails to display", kRewardedInter, kInter, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // No load is answered by itself under this policy, so only units the test marks as ready
        // can be picked. That is what makes the forced show choose `forcedUnit`.
        network->SetDefaultLoadPolicy(LoadPolicy::Manual);
        AdsManager* hub = ReadyHub(true, {c.rewardedUnit}, [](AdsManager& hub) { hub.IsRewardVideoShow = true; });
        int paid = 0;
        const bool video = c.rewardedUnit == kRewarded;
        if (video)
            hub->ShowRewardedVideo([&] { ++paid; });
        else
            hub->ShowRewardedInterstitial([&] { ++paid; });
        network->Display(c.rewardedUnit);
        Frames(1);

        network->SetReady(c.forcedUnit, true);
        ASSERT_TRUE(hub->ShowInterstitial());
        if (c.forcedFails) {
            network->FailDisplay(c.forcedUnit);
        } else {
            network->Display(c.forcedUnit);
            network->Hide(c.forcedUnit);
        }
        Frames(1);
        EXPECT_EQ(paid, 0) << "not for the forced ad";

        // A video needs its reward event to be paid, while a rewarded interstitial is paid by the
        // close alone.
        if (video) {
            network->GrantReward(kRewarded);
            network->Hide(kRewarded);
        } else {
            network->Hide(c.rewardedUnit);
        }
        Frames(1);
        EXPECT_EQ(paid, 1) << "once, when the rewarded ad ends";
        EXPECT_FALSE(AdsManager::NotifyReward);
        EXPECT_FALSE(AdsManager::RewardedInterstitial);
    }
}

// A display failure ends a show without a close, so the hub has to do the clean-up itself: reset
// its flags, drop the callback and make the unit loadable again.
TEST_F(AdsManagerTest, ADisplayFailureClearsTheShowPaysNothingAndGivesTheGameBack) {
    struct Case {
        const char* name;
        std::string unit;
        // With both flags false the case runs a rewarded interstitial.
        bool video;
        bool interstitialShow;
    };
    const Case cases[] = {
        {"rewarded interstitial", kRewardedInter, false, false},
        {"interstitial in its place", kInter, false, false},
        {"forced interstitial", kInter, false, true},
        {"rewarded video", kRewarded, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        network->SetDefaultLoadPolicy(LoadPolicy::Manual);
        AdsManager* hub = ReadyHub(true, {c.unit}, [](AdsManager& hub) { hub.IsRewardVideoShow = true; });
        int paid = 0;
        engine::Time::setTimeScale(0);
        if (c.video)
            hub->ShowRewardedVideo([&] { ++paid; });
        else if (c.interstitialShow)
            hub->ShowInterstitial();
        else
            hub->ShowRewardedInterstitial([&] { ++paid; });
        network->FailDisplay(c.unit);
        Frames(1);
        EXPECT_FALSE(AdsManager::IsDisplayInterstitial);
        EXPECT_FALSE(AdsManager::RewardedInterstitial);
        EXPECT_FALSE(AdsManager::RewardVideoads);
        EXPECT_FALSE(AdsManager::NotifyReward);
        // The video is left out because, for that format, only the reward sets the time scale.
        if (!c.video) {
            EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        }

        // A stray close of the failed show pays nothing either.
        network->Hide(c.unit);
        Frames(1);
        EXPECT_EQ(paid, 0);

        // The unit is asked for again.
        const int before = static_cast<int>(network->log().Calls().size());
        Frames(24);
        bool reloaded = false;
        const auto& calls = network->log().Calls();
        // Starts at the number of calls seen before the wait, so the load that first made the unit
        // ready does not count as a reload.
        for (size_t i = before; i < calls.size(); ++i)
            reloaded |= calls[i].op.rfind("Load", 0) == 0 && calls[i].args[0] == c.unit;
        EXPECT_TRUE(reloaded);
    }
}

// The second show is requested from inside the first one's payment. The hub must have let go of
// the first callback and its flag before it calls out; clearing them afterwards would wipe the
// state of the second show, and "second" would never be paid.
TEST_F(AdsManagerTest, ARewardThatStartsAnotherRewardedShowKeepsItsCallback) {
    AdsManager* hub = ReadyHub(false, {kRewardedInter});
    std::vector<std::string> paid;
    hub->ShowRewardedInterstitial([&] {
        paid.push_back("first");
        // The unit was used up by the first show and has to be ready again, or the nested request
        // would start nothing.
        network->SetReady(kRewardedInter, true);
        hub->ShowRewardedInterstitial([&] { paid.push_back("second"); });
    });
    network->Play(kRewardedInter, Playback{});
    Frames(1);
    EXPECT_EQ(paid, std::vector<std::string>{"first"});
    EXPECT_TRUE(AdsManager::RewardedInterstitial) << "the second show is under way";
    network->Play(kRewardedInter, Playback{});
    Frames(1);
    EXPECT_EQ(paid, (std::vector<std::string>{"first", "second"}));
}

// The overlay appears with the request, the ad follows after 2 s and the overlay goes at 3 s. Game
// time stands still, so these waits must run on real time. Without an overlay object the ad still
// comes at 2 s.
TEST_F(AdsManagerTest, TheOverlayCoversThreeSecondsOfRealTimeAroundTheShowEvenWhilePaused) {
    struct Case {
        const char* name;
        bool withOverlay;
        bool rewarded;
    };
    const Case cases[] = {{"interstitial", true, false}, {"rewarded", true, true}, {"no overlay object", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        engine::GameObject* overlay = nullptr;
        AdsManager* hub = ReadyHub(true, {kInter}, [&](AdsManager& hub) {
            hub.IsShowLoading = true;
            if (c.withOverlay) {
                overlay = engine::GameObject::Create("AdsLoading");
                overlay->SetActive(false);
                hub.AdsLoading = overlay;
            }
        });
        engine::Time::setTimeScale(0);
        const double start = RealNow();
        if (c.rewarded)
            hub->ShowRewardedInterstitial([] {});
        else
            hub->ShowInterstitial();
        // The value -1 means "not seen yet", so each time is taken from the first frame where the
        // change shows. Frame times are exact in binary, which is why the results can be compared
        // without a tolerance.
        double shownAt = -1, hiddenAt = -1;
        if (overlay) {
            EXPECT_TRUE(overlay->activeSelf()) << "from the call on";
        }
        while (RealNow() - start < 4.0) {
            engine->Step(kDt);
            if (shownAt < 0 && network->CountOf("ShowInterstitial") > 0) shownAt = RealNow() - start;
            if (overlay && hiddenAt < 0 && !overlay->activeSelf()) hiddenAt = RealNow() - start;
        }
        EXPECT_DOUBLE_EQ(shownAt, 2.0);
        if (overlay) {
            EXPECT_DOUBLE_EQ(hiddenAt, 3.0);
        }
    }
}

// Readiness is checked before the overlay is raised, so the player does not see a loading screen
// for an ad that cannot come. The 16 frames are 4 s, past both the 2 s and the 3 s marks, and the
// overlay is checked in each of them.
TEST_F(AdsManagerTest, TheOverlayRoutineWithNothingReadyShowsNothing) {
    engine::GameObject* overlay = nullptr;
    AdsManager* hub = ReadyHub(true, {}, [&](AdsManager& hub) {
        hub.IsShowLoading = true;
        overlay = engine::GameObject::Create("AdsLoading");
        overlay->SetActive(false);
        hub.AdsLoading = overlay;
    });
    int paid = 0;
    hub->ShowInterstitial();
    hub->ShowRewardedInterstitial([&] { ++paid; });
    for (int i = 0; i < 16; ++i) {
        EXPECT_FALSE(overlay->activeSelf());
        engine->Step(kDt);
    }
    EXPECT_EQ(network->CountOf("ShowInterstitial"), 0);
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsManagerTest, TheAppOpenAdIsShownWhenReadyElseLoadedAndReloadedAfterItCloses) {
    AdsManager* hub = ReadyHub(true, {});
    hub->ShowAppOpen();
    // The count of one also shows that the start had not loaded this format; the first request
    // does it.
    EXPECT_EQ(network->CountOf("LoadAppOpen"), 1);
    EXPECT_EQ(network->CountOf("ShowAppOpen"), 0);
    network->SucceedLoad(kAppOpen);
    Frames(1);
    EXPECT_EQ(network->CountOf("ShowAppOpen"), 0) << "a loaded app-open ad waits for the next request";
    hub->ShowAppOpen();
    EXPECT_EQ(network->CountOf("ShowAppOpen"), 1);
    network->Hide(kAppOpen);
    Frames(1);
    EXPECT_EQ(network->CountOf("LoadAppOpen"), 2);

    engine::Preferences::SetInt("RemoveAds", 1);
    hub->ShowAppOpen();
    hub->LoadAppOpen();
    EXPECT_EQ(network->CountOf("LoadAppOpen"), 2) << "nothing while ad-free";
}

// The analytics and attribution lists are compared whole, so a handler registered twice would show
// up as a second line. Both interstitial units report under the same label.
TEST_F(AdsManagerTest, EachPaidImpressionAndClickIsReportedOnceWithItsFormatsLabel) {
    struct Case {
        std::string unit;
        const char* label;
    };
    const Case cases[] = {
        {kBanner, "BannerAd"},      {kMRec, "MRecBannerAd"},
        {kInter, "InterstitialAd"}, {kRewardedInter, "InterstitialAd"},
        {kRewarded, "RewardedAd"},  {kAppOpen, "AppOpen"},
    };
    AdsManager* hub = ReadyHub(true, {}, [](AdsManager& hub) {
        hub.isShowBanner = true;
        hub.IsRewardVideoShow = true;
    });
    RecordingReporters* reporters = MakeReporters();
    for (int i = 0; i < 3; ++i) hub->LoadAppOpen();  // the app-open callbacks are registered once
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        reporters->analytics.clear();
        reporters->attribution.clear();
        // Lowered for each unit, so that a true value after the click can only come from that
        // click.
        AdsManager::OppenApp_Not_Shown = false;
        network->PayRevenue(c.unit, 0.0025);
        network->Click(c.unit);
        Frames(1);
        EXPECT_EQ(reporters->analytics, std::vector<std::string>{c.unit});
        EXPECT_EQ(reporters->attribution,
                  (std::vector<std::string>{std::string("impression ") + c.label + " " + c.unit,
                                            std::string("click ") + c.label + " " + c.unit}));
        EXPECT_EQ(AdsManager::OppenApp_Not_Shown, c.unit != kAppOpen) << "clicks skip the next app-open ad";
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "TrackAdClick BannerAd 1 "));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "TrackAdImpression BannerAd 1 "));

    // A destroyed reporter is skipped.
    engine::Object::DestroyImmediate(reporters->gameObject());
    network->PayRevenue(kInter, 0.01);
    network->Click(kInter);
    Frames(1);
    // Nobody cleared this pointer; it reads as empty because the component it refers to was
    // destroyed. `reporters` itself is a plain pointer and must not be used from here on.
    EXPECT_FALSE(AdReporters::analytics);
}

// The hub created first wins. The second must be gone before it touches the network, which the
// single InitializeSdk call shows, and the survivor sits in the persistent scene.
TEST_F(AdsManagerTest, ASecondHubDestroysItselfAndStartsNothing) {
    AdsManager* first = MakeHub({}, "First");
    MakeHub({}, "Second");
    Frames(2);
    EXPECT_EQ(engine->FindObjectsOfType<AdsManager>().size(), 1u);
    EXPECT_EQ(AdsManager::instance.get(), first);
    EXPECT_EQ(network->CountOf("InitializeSdk"), 1);
    EXPECT_EQ(first->gameObject()->scene(), engine->persistentScene());

    first->setEnabled(false);
    EXPECT_FALSE(AdsManager::instance) << "disabling the hub in use clears it";
}

TEST_F(AdsManagerTest, CallbacksAfterTheHubIsGoneReachNothing) {
    AdsManager* hub = ReadyHub(false, {kRewardedInter});
    int paid = 0;
    hub->ShowRewardedInterstitial([&] { ++paid; });
    engine::Time::setTimeScale(0);
    engine::Object::DestroyImmediate(hub->gameObject());
    // The hub must remove its handlers when it is destroyed, since the network outlives it and
    // would otherwise call into a dead object.
    EXPECT_EQ(network->interstitial.hidden.Count(), 0u);
    network->Play(kRewardedInter, Playback{});
    Frames(1);
    EXPECT_EQ(paid, 0);
    // A handled close would have set the scale to 1, so the 0 left from above shows that no
    // handler ran.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

}  // namespace
