#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "game/ads/AdReporters.h"
#include "game/ads/AdsManager.h"
#include "game/ads/IAdmobAdAnalytics.h"
#include "game/ads/IAdmobAdAttribution.h"
#include "game/ads/IMaxAdAnalytics.h"
#include "game/ads/IMaxAdAttribution.h"
#include "game/ads/RemoteConfigurationSetting.h"
#include "services/core/ServiceDelivery.h"
#include "services/core/Services.h"
#include "services/mediation/FakeMediationAdNetwork.h"
#include "services/mobileads/FakeMobileAdsNetwork.h"
#include "services/remoteconfig/FakeRemoteConfigService.h"
#include "tests/fixtures/EngineTest.h"

namespace ads_testing {

// Unit ids of the shape the settings ask for; tests also check that none of
// them ever reaches the log.
inline const std::string kBanner = "b1b1b1b1b1b1b1b1";
inline const std::string kBanner2 = "b2b2b2b2b2b2b2b2";
inline const std::string kMRec = "cccccccccccccccc";
inline const std::string kInter = "1111111111111111";
inline const std::string kRewardedInter = "2222222222222222";
inline const std::string kRewarded = "3333333333333333";
inline const std::string kAppOpen = "4444444444444444";
inline const std::string kSdkKey = std::string(86, 'k');
// The secondary network's units: configured ones and the test ones.
inline const std::string kAdmobBanner1 = "admob-banner-1";
inline const std::string kAdmobBanner2 = "admob-banner-2";
inline const std::string kAdmobMRec = "admob-mrec";
inline const std::string kAdmobInter = "admob-inter";
inline const std::string kAdmobRewardedInter = "admob-rewarded-inter";
inline const std::string kAdmobRewarded = "admob-rewarded";
inline const std::string kAdmobAppOpen = "admob-app-open";
inline const std::string kAdmobTestBanner = "test-banner";
inline const std::string kAdmobTestInter = "test-inter";
inline const std::string kAdmobTestRewardedInter = "test-rewarded-inter";
inline const std::string kAdmobTestRewarded = "test-rewarded";
inline const std::string kAdmobTestAppOpen = "test-app-open";
inline const std::string kAdmobTestMRec = "test-mrec";

// Stands in for the analytics and attribution reporters: records what the hub
// reports, one line per call ("impression InterstitialAd <unit>").
class RecordingReporters : public engine::Component,
                           public IMaxAdAnalytics,
                           public IMaxAdAttribution,
                           public IAdmobAdAnalytics,
                           public IAdmobAdAttribution {
public:
    // The secondary network's reports: "<format> <unit> <micros> <source>",
    // "impression <label> <unit> <source>" and "click <label> <unit> <source>";
    // the source reads "none" when the ad came without its adapter's response.
    void FireBaseTrackAdmobAdImpression(const services::AdValue& value,
                                        const std::optional<services::AdapterResponseInfo>& adapter,
                                        std::string_view unit, std::string_view format) override {
        analytics.push_back(std::string(format) + " " + std::string(unit) + " " + std::to_string(value.valueMicros) +
                            " " + Source(adapter));
    }
    void TrackAdmobImpression(const services::AdValue&, const std::optional<services::AdapterResponseInfo>& adapter,
                              std::string_view unit, std::string_view label) override {
        attribution.push_back("impression " + std::string(label) + " " + std::string(unit) + " " + Source(adapter));
    }
    void TrackAdmobClick(const std::optional<services::AdapterResponseInfo>& adapter, std::string_view unit,
                         std::string_view label) override {
        attribution.push_back("click " + std::string(label) + " " + std::string(unit) + " " + Source(adapter));
    }
    static std::string Source(const std::optional<services::AdapterResponseInfo>& adapter) {
        return adapter ? adapter->adSourceName : "none";
    }

    void FireBaseTrackMaxAdImpression(const services::MediationAdInfo& info) override {
        analytics.push_back(info.adUnitId);
    }
    void TrackMaxAdImpression(std::string_view unit, const services::MediationAdInfo&,
                              std::string_view label) override {
        attribution.push_back("impression " + std::string(label) + " " + std::string(unit));
    }
    void TrackMaxAdClick(std::string_view unit, const services::MediationAdInfo&, std::string_view label) override {
        attribution.push_back("click " + std::string(label) + " " + std::string(unit));
    }
    std::vector<std::string> analytics;
    std::vector<std::string> attribution;
};

// An engine with the fake services installed; steps are exact binary
// fractions so that real-time waits land on known frames.
class AdHubTest : public testing_support::EngineTest {
protected:
    static constexpr float kDt = 0.25f;

    void SetUp() override {
        EngineTest::SetUp();
        network = std::make_shared<services::FakeMediationAdNetwork>();
        remote = std::make_shared<services::FakeRemoteConfigService>();
        using Kind = services::FakeMediationAdNetwork::UnitKind;
        for (const auto& [unit, kind] :
             {std::pair{kBanner, Kind::Banner}, std::pair{kBanner2, Kind::Banner}, std::pair{kMRec, Kind::MRec},
              std::pair{kInter, Kind::Interstitial}, std::pair{kRewardedInter, Kind::Interstitial},
              std::pair{kRewarded, Kind::Rewarded}, std::pair{kAppOpen, Kind::AppOpen}})
            network->Declare(unit, kind);
        services::Services::InstallMediation(network);
        mobile = std::make_shared<services::FakeMobileAdsNetwork>();
        services::Services::InstallMobileAds(mobile);
        services::Services::InstallRemoteConfig(remote);
    }
    void TearDown() override {
        EngineTest::TearDown();
        network.reset();
        mobile.reset();
        remote.reset();
    }

    // A hub with every unit id set, as the settings file gives them.
    AdsManager* MakeHub(const std::function<void(AdsManager&)>& configure = {}, const std::string& name = "Hub") {
        engine::Engine::BuildScope scope(*engine);
        AdsManager* hub = engine::GameObject::Create(name)->AddComponent<AdsManager>();
        hub->MaxSdkKey = kSdkKey;
        hub->ApplovinBannerId = kBanner;
        hub->ApplovinBannerId2 = kBanner2;
        hub->ApplovinMRecId = kMRec;
        hub->ApplovinInterstitialId = kInter;
        hub->ApplovinRewardedinterstitialId = kRewardedInter;
        hub->ApplovinRewarded = kRewarded;
        hub->ApplovinAppOpen = kAppOpen;
        AdMobMediation& admob = hub->adMobMediation;
        admob.AdMobBannerId_1 = kAdmobBanner1;
        admob.AdMobBannerId_2 = kAdmobBanner2;
        admob.AdMobMRecId = kAdmobMRec;
        admob.AdMobInterstitialId = kAdmobInter;
        admob.AdMobRewardedinterstitialId = kAdmobRewardedInter;
        admob.AdMobRewardedid = kAdmobRewarded;
        admob.AdMobAppOpen = kAdmobAppOpen;
        admob.TestBannerID = kAdmobTestBanner;
        admob.TestInterstitalID = kAdmobTestInter;
        admob.TestRewardedInterstitialID = kAdmobTestRewardedInter;
        admob.TestRewardedID = kAdmobTestRewarded;
        admob.TestAppOpenID = kAdmobTestAppOpen;
        admob.TestMediumRectangleID = kAdmobTestMRec;
        if (configure) configure(*hub);
        return hub;
    }

    // A remote holder whose fetch has (in effect) completed with `adkey`; the
    // fake service never answers its own start, so the value stays.
    RemoteConfigurationSetting* MakeHolder(bool adkey) {
        engine::Engine::BuildScope scope(*engine);
        auto* holder = engine::GameObject::Create("Remote")->AddComponent<RemoteConfigurationSetting>();
        holder->adkey = adkey;
        engine::Preferences::SetInt("RemoveAds", adkey ? 0 : 1);
        return holder;
    }

    // Forced ads on: a live holder with `adkey` and "RemoveAds" 0.
    void AllowForcedAds() { MakeHolder(true); }

    RecordingReporters* MakeReporters() {
        engine::Engine::BuildScope scope(*engine);
        auto* reporters = engine::GameObject::Create("Reporters")->AddComponent<RecordingReporters>();
        AdReporters::analytics = reporters;
        AdReporters::attribution = reporters;
        return reporters;
    }

    // First frame (the network is started), then the network reports ready
    // and the loop makes its first pass.
    void StartAndInitialise() {
        engine->Step(kDt);
        network->CompleteInitialize();
        engine->Step(kDt);
    }

    void Frames(int count) { engine->StepFrames(count, kDt); }
    double RealNow() const { return engine->clocks().realtimeSinceStartup; }

    std::shared_ptr<services::FakeMediationAdNetwork> network;
    std::shared_ptr<services::FakeMobileAdsNetwork> mobile;
    std::shared_ptr<services::FakeRemoteConfigService> remote;
};

}  // namespace ads_testing
