#include "game/ads/AdsManager.h"

#include <span>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/ads/AdReporters.h"
#include "game/ads/RemoteConfigurationSetting.h"
#include "services/core/Services.h"
#include "services/mediation/IMediationAdNetwork.h"

using services::FullScreenFormat;
using services::MediationAdInfo;
using services::MediationError;

engine::Ref<AdsManager> AdsManager::instance;
AdsManager::RewardUserDelegate AdsManager::NotifyReward;
bool AdsManager::RewardedInterstitial = false;
bool AdsManager::IsDisplayInterstitial = false;
bool AdsManager::RewardVideoads = false;
bool AdsManager::OppenApp_Not_Shown = false;
bool AdsManager::firstOpen = true;
std::optional<std::chrono::system_clock::time_point> AdsManager::TimeForAppOpenAds;

namespace {

constexpr const char* kBannerLabel = "BannerAd";
constexpr const char* kMRecLabel = "MRecBannerAd";
constexpr const char* kInterstitialLabel = "InterstitialAd";
constexpr const char* kRewardedLabel = "RewardedAd";
constexpr const char* kAppOpenLabel = "AppOpen";

// Paid impressions go to both reporters; the label names the format.
void ReportImpression(const std::string& unit, const MediationAdInfo& info, const char* label) {
    AdReporters::AnalyticsImpression(info);
    AdReporters::AttributionImpression(unit, info, label);
}

}  // namespace

// ---- Life cycle ----

void AdsManager::OnWake() {
    if (instance) {
        // A second hub: this copy goes and starts nothing.
        destroyedOnWake_ = true;
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::Engine::Current().KeepAcrossLoads(gameObject());
    RegisterOperation("AdmobSdkInitializing", [this] { AdmobSdkInitializing(); });
}

void AdsManager::OnFirstFrame() {
    if (destroyedOnWake_) return;
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    OppenApp_Not_Shown = false;
    RewardVideoads = false;
    isInterstitialLoading = false;
    isRewardedInterstitialLoading = false;
    isRewardedVideoLoading = false;
    StartPrimaryNetwork();
    Invoke("AdmobSdkInitializing", kSecondaryStartDelay);
}

void AdsManager::OnDisable() {
    if (instance == this) instance.reset();
}

void AdsManager::OnDestroy() {
    if (!network_) return;
    network_->sdkInitialized.RemoveOwner(this);
    for (services::MediationFormatEvents* events :
         {&network_->banner, &network_->mrec, &network_->interstitial, &network_->rewarded, &network_->appOpen}) {
        events->loaded.RemoveOwner(this);
        events->loadFailed.RemoveOwner(this);
        events->displayed.RemoveOwner(this);
        events->displayFailed.RemoveOwner(this);
        events->hidden.RemoveOwner(this);
        events->clicked.RemoveOwner(this);
        events->revenuePaid.RemoveOwner(this);
        events->rewardReceived.RemoveOwner(this);
    }
}

void AdsManager::StartPrimaryNetwork() {
    network_ = services::Services::Mediation();
    engine::Log::Info("AdsManager: starting the primary ad network");
    // Consent is reported as given whatever the consent screen stored: the
    // primary network is told so on every start.
    network_->SetHasUserConsent(true);
    network_->sdkInitialized.Add(
        this, [this](const services::MediationConfiguration& configuration) { OnSdkInitialized(configuration); });
    network_->SetSdkKey(MaxSdkKey);
    if (isTestMode && !TestDevices.empty()) network_->SetTestDeviceAdvertisingIds(std::span(TestDevices));
    network_->InitializeSdk();
}

void AdsManager::OnSdkInitialized(const services::MediationConfiguration&) {
    engine::Log::Info("AdsManager: the primary ad network is ready");
    if (!IsRemoveAds()) {
        SubscribeBannerCallbacks();
        CreateBanners();
        SubscribeMRecCallbacks();
        CreateMRec();
    }
    SubscribeInterstitialCallbacks();
    if (IsRewardVideoShow) SubscribeRewardedCallbacks();
    StartRoutine(CheckAdsLoadingRoutine());
}

void AdsManager::AdmobSdkInitializing() {}

// ---- The ad-free rule ----

bool AdsManager::IsRemoveAds() {
    RemoteConfigurationSetting* holder = RemoteConfigurationSetting::instance.get();
    if (holder == nullptr || !holder->adkey) return true;
    return engine::Preferences::GetInt("RemoveAds", 0) == 1;
}

// ---- Readiness ----

bool AdsManager::IsInterstitialAdReady() const {
    return network_ && network_->IsReady(FullScreenFormat::Interstitial, ApplovinInterstitialId);
}

bool AdsManager::IsRewardedInterstitialAdReady() const {
    return network_ && network_->IsReady(FullScreenFormat::Interstitial, ApplovinRewardedinterstitialId);
}

bool AdsManager::IsRewardedAdReady() const {
    return network_ && network_->IsReady(FullScreenFormat::Rewarded, ApplovinRewarded);
}

// ---- The loading loop ----

engine::Routine AdsManager::CheckAdsLoadingRoutine() {
    for (;;) {
        if (!IsRemoveAds() && !IsInterstitialAdReady() && !isInterstitialLoading) {
            LoadInterstitial();
            co_await engine::Wait::RealSeconds(kLoadWait);
        }
        if (!IsRewardedInterstitialAdReady() && !RewardedInterstitial && !isRewardedInterstitialLoading) {
            LoadRewardedInterstitial();
            co_await engine::Wait::RealSeconds(kLoadWait);
        }
        if (!IsRewardedAdReady() && !RewardVideoads && IsRewardVideoShow && !isRewardedVideoLoading) {
            LoadRewardedVideo();
            co_await engine::Wait::RealSeconds(kLoadWait);
        } else {
            co_await engine::Wait::RealSeconds(kIdleWait);
        }
    }
}

void AdsManager::LoadInterstitial() {
    if (!network_ || IsRemoveAds() || IsInterstitialAdReady() || IsDisplayInterstitial) return;
    isInterstitialLoading = true;
    network_->Load(FullScreenFormat::Interstitial, ApplovinInterstitialId);
}

void AdsManager::LoadRewardedInterstitial() {
    if (!network_ || IsRewardedInterstitialAdReady()) return;
    isRewardedInterstitialLoading = true;
    network_->Load(FullScreenFormat::Interstitial, ApplovinRewardedinterstitialId);
}

void AdsManager::LoadRewardedVideo() {
    if (!network_) return;
    isRewardedVideoLoading = true;
    network_->Load(FullScreenFormat::Rewarded, ApplovinRewarded);
}

// ---- Interstitials ----

AdsManager::Pick AdsManager::PickForInterstitial() const {
    if (IsInterstitialAdReady()) return Pick::Interstitial;
    if (IsRewardedInterstitialAdReady()) return Pick::RewardedInterstitial;
    return Pick::None;
}

AdsManager::Pick AdsManager::PickForRewardedInterstitial() const {
    if (IsRewardedInterstitialAdReady()) return Pick::RewardedInterstitial;
    if (IsInterstitialAdReady()) return Pick::Interstitial;
    return Pick::None;
}

void AdsManager::ShowInterstitial() {
    if (IsShowLoading) {
        StartRoutine(Show_Interstitial());
        return;
    }
    if (IsRemoveAds()) return;
    ShowPickedForInterstitial(PickForInterstitial());
}

void AdsManager::ShowPickedForInterstitial(Pick pick) {
    if (pick == Pick::None) return;
    // A forced ad pays nothing: a callback left over from an earlier rewarded
    // show must not be paid when this one closes.
    NotifyReward = nullptr;
    if (pick == Pick::Interstitial) {
        ShowUnit(FullScreenFormat::Interstitial, ApplovinInterstitialId);
        IsDisplayInterstitial = true;
    } else {
        RewardedInterstitial = true;
        ShowUnit(FullScreenFormat::Interstitial, ApplovinRewardedinterstitialId);
    }
}

engine::Routine AdsManager::Show_Interstitial() {
    if (IsRemoveAds()) co_return;
    Pick pick = PickForInterstitial();
    if (pick != Pick::None) {
        SetOverlayActive(true);
        co_await engine::Wait::RealSeconds(kOverlayLead);
        ShowPickedForInterstitial(pick);
    }
    co_await engine::Wait::RealSeconds(kOverlayTail);
    SetOverlayActive(false);
    co_await engine::Wait::NextFrame();
}

void AdsManager::ShowRewardedInterstitial(RewardUserDelegate _delegate) {
    if (IsShowLoading) {
        StartRoutine(RewardedShow_Interstitial(std::move(_delegate)));
        return;
    }
    ShowPickedForRewardedInterstitial(PickForRewardedInterstitial(), std::move(_delegate));
}

void AdsManager::ShowPickedForRewardedInterstitial(Pick pick, RewardUserDelegate _delegate) {
    if (pick == Pick::RewardedInterstitial) {
        NotifyReward = std::move(_delegate);
        RewardedInterstitial = true;
        ShowUnit(FullScreenFormat::Interstitial, ApplovinRewardedinterstitialId);
    } else if (pick == Pick::Interstitial) {
        ShowUnit(FullScreenFormat::Interstitial, ApplovinInterstitialId);
        NotifyReward = std::move(_delegate);
        IsDisplayInterstitial = true;
        RewardedInterstitial = true;
    }
}

engine::Routine AdsManager::RewardedShow_Interstitial(RewardUserDelegate _delegate) {
    Pick pick = PickForRewardedInterstitial();
    if (pick != Pick::None) {
        SetOverlayActive(true);
        co_await engine::Wait::RealSeconds(kOverlayLead);
        ShowPickedForRewardedInterstitial(pick, std::move(_delegate));
    }
    co_await engine::Wait::RealSeconds(kOverlayTail);
    SetOverlayActive(false);
    co_await engine::Wait::NextFrame();
}

void AdsManager::SetOverlayActive(bool active) {
    // The overlay is a scene object; without one the show still happens.
    if (engine::GameObject* overlay = AdsLoading.get()) overlay->SetActive(active);
}

void AdsManager::ShowUnit(FullScreenFormat format, const std::string& unit) {
    if (network_) network_->Show(format, unit);
}

// ---- Rewarded video and app-open ----

void AdsManager::ShowRewardedVideo(RewardUserDelegate _delegate) {
    if (!IsRewardedAdReady()) return;
    NotifyReward = std::move(_delegate);
    RewardVideoads = true;
    ShowUnit(FullScreenFormat::Rewarded, ApplovinRewarded);
}

void AdsManager::ShowAppOpen() {
    if (!network_ || IsRemoveAds()) return;
    if (network_->IsReady(FullScreenFormat::AppOpen, ApplovinAppOpen))
        ShowUnit(FullScreenFormat::AppOpen, ApplovinAppOpen);
    else
        LoadAppOpen();
}

void AdsManager::LoadAppOpen() {
    if (!network_ || IsRemoveAds()) return;
    if (!appOpenSubscribed_) {
        appOpenSubscribed_ = true;
        SubscribeAppOpenCallbacks();
    }
    network_->Load(FullScreenFormat::AppOpen, ApplovinAppOpen);
}

// ---- Banners and the medium rectangle ----

void AdsManager::CreateBanners() {
    if (IsRemoveAds()) return;
    if (isShowBanner) CreateBanner(ApplovinBannerId, _BannerPosition);
    if (isShowBanner2) CreateBanner(ApplovinBannerId2, _BannerPosition2);
}

void AdsManager::CreateBanner(const std::string& unit, services::ViewPosition position) {
    network_->CreateBanner(unit, position, true);
    network_->SetBannerExtraParameter(unit, "adaptive_banner", "true");
    network_->SetBannerBackgroundColor(unit, engine::Color(0, 0, 0, 1));
    network_->SetBannerWidth(unit, kBannerWidth);
}

void AdsManager::ShowSmallBanner() {
    if (!network_ || IsRemoveAds()) return;
    if (isShowBanner) network_->ShowBanner(ApplovinBannerId);
    if (isShowBanner2) network_->ShowBanner(ApplovinBannerId2);
}

void AdsManager::HideSmallBanner() {
    if (!network_) return;
    network_->HideBanner(ApplovinBannerId);
    network_->HideBanner(ApplovinBannerId2);
}

void AdsManager::ResetBannerPos(services::ViewPosition pos) {
    if (!network_) return;
    _BannerPosition = pos;
    network_->HideBanner(ApplovinBannerId);
    network_->UpdateBannerPosition(ApplovinBannerId, pos);
    network_->ShowBanner(ApplovinBannerId);
}

void AdsManager::ResetBanner2Pos(services::ViewPosition pos) {
    if (!network_) return;
    _BannerPosition2 = pos;
    network_->HideBanner(ApplovinBannerId2);
    network_->UpdateBannerPosition(ApplovinBannerId2, pos);
    network_->ShowBanner(ApplovinBannerId2);
}

void AdsManager::CreateMRec() {
    if (IsRemoveAds()) return;
    network_->CreateMRec(ApplovinMRecId, _MRecPosition, true);
}

void AdsManager::ShowMediumBanner() {
    if (!network_ || IsRemoveAds() || !isMRecShowing) return;
    network_->ShowMRec(ApplovinMRecId);
}

void AdsManager::HideMediumBanner() {
    if (network_) network_->HideMRec(ApplovinMRecId);
}

void AdsManager::ResetMediumBannerPos(services::ViewPosition pos) {
    if (!network_) return;
    _MRecPosition = pos;
    network_->HideMRec(ApplovinMRecId);
    network_->UpdateMRecPosition(ApplovinMRecId, pos);
    network_->ShowMRec(ApplovinMRecId);
}

// ---- Callbacks ----

void AdsManager::SubscribeBannerCallbacks() {
    services::MediationFormatEvents& events = network_->banner;
    events.loaded.Add(this, [this](const std::string&, const MediationAdInfo&) {
        if (isShowBanner || isShowBanner2) ShowSmallBanner();
    });
    events.clicked.Add(this, [](const std::string& unit, const MediationAdInfo& info) {
        OppenApp_Not_Shown = true;
        engine::Log::Error("TrackAdClick BannerAd 1 ");
        AdReporters::AttributionClick(unit, info, kBannerLabel);
    });
    events.revenuePaid.Add(this, [](const std::string& unit, const MediationAdInfo& info) {
        engine::Log::Error("TrackAdImpression BannerAd 1 ");
        ReportImpression(unit, info, kBannerLabel);
    });
}

void AdsManager::SubscribeMRecCallbacks() {
    services::MediationFormatEvents& events = network_->mrec;
    events.loaded.Add(this, [this](const std::string&, const MediationAdInfo&) { isMRecShowing = true; });
    events.loadFailed.Add(this, [this](const std::string&, const MediationError&) { isMRecShowing = false; });
    events.clicked.Add(this, [](const std::string& unit, const MediationAdInfo& info) {
        OppenApp_Not_Shown = true;
        AdReporters::AttributionClick(unit, info, kMRecLabel);
    });
    events.revenuePaid.Add(
        this, [](const std::string& unit, const MediationAdInfo& info) { ReportImpression(unit, info, kMRecLabel); });
}

void AdsManager::SubscribeInterstitialCallbacks() {
    services::MediationFormatEvents& events = network_->interstitial;
    events.clicked.Add(this, [](const std::string& unit, const MediationAdInfo& info) {
        AdReporters::AttributionClick(unit, info, kInterstitialLabel);
        OppenApp_Not_Shown = true;
    });
    events.revenuePaid.Add(this, [](const std::string& unit, const MediationAdInfo& info) {
        ReportImpression(unit, info, kInterstitialLabel);
    });
    events.loaded.Add(
        this, [this](const std::string& unit, const MediationAdInfo& info) { OnInterstitialLoaded(unit, info); });
    events.loadFailed.Add(
        this, [this](const std::string& unit, const MediationError& error) { OnInterstitialLoadFailed(unit, error); });
    events.displayFailed.Add(this,
                             [this](const std::string& unit, const MediationError& error, const MediationAdInfo& info) {
                                 OnInterstitialDisplayFailed(unit, error, info);
                             });
    events.hidden.Add(
        this, [this](const std::string& unit, const MediationAdInfo& info) { OnInterstitialHidden(unit, info); });
}

void AdsManager::SubscribeRewardedCallbacks() {
    services::MediationFormatEvents& events = network_->rewarded;
    events.loaded.Add(this, [this](const std::string&, const MediationAdInfo&) { isRewardedVideoLoading = false; });
    events.loadFailed.Add(this, [this](const std::string&, const MediationError&) { isRewardedVideoLoading = false; });
    events.displayFailed.Add(this,
                             [this](const std::string& unit, const MediationError& error, const MediationAdInfo& info) {
                                 OnRewardedDisplayFailed(unit, error, info);
                             });
    events.hidden.Add(this,
                      [this](const std::string& unit, const MediationAdInfo& info) { OnRewardedHidden(unit, info); });
    events.rewardReceived.Add(
        this, [this](const std::string& unit, const services::MediationReward& reward, const MediationAdInfo& info) {
            OnRewardedReceived(unit, reward, info);
        });
    events.clicked.Add(this, [](const std::string& unit, const MediationAdInfo& info) {
        OppenApp_Not_Shown = true;
        AdReporters::AttributionClick(unit, info, kRewardedLabel);
    });
    events.revenuePaid.Add(this, [](const std::string& unit, const MediationAdInfo& info) {
        ReportImpression(unit, info, kRewardedLabel);
    });
}

void AdsManager::SubscribeAppOpenCallbacks() {
    services::MediationFormatEvents& events = network_->appOpen;
    events.hidden.Add(this, [this](const std::string&, const MediationAdInfo&) { LoadAppOpen(); });
    events.clicked.Add(this, [](const std::string& unit, const MediationAdInfo& info) {
        AdReporters::AttributionClick(unit, info, kAppOpenLabel);
    });
    events.revenuePaid.Add(this, [](const std::string& unit, const MediationAdInfo& info) {
        ReportImpression(unit, info, kAppOpenLabel);
    });
}

void AdsManager::OnInterstitialLoaded(const std::string&, const MediationAdInfo&) {
    if (IsInterstitialAdReady()) isInterstitialLoading = false;
    if (IsRewardedInterstitialAdReady()) isRewardedInterstitialLoading = false;
}

void AdsManager::OnInterstitialLoadFailed(const std::string& unit, const MediationError&) {
    if (unit == ApplovinInterstitialId) isInterstitialLoading = false;
    if (unit == ApplovinRewardedinterstitialId) isRewardedInterstitialLoading = false;
}

void AdsManager::OnInterstitialDisplayFailed(const std::string&, const MediationError&, const MediationAdInfo&) {
    // No ad was seen: nothing is paid, both units may be loaded again, and a
    // break that paused the game for this ad gives the game back.
    IsDisplayInterstitial = false;
    RewardedInterstitial = false;
    NotifyReward = nullptr;
    engine::Time::setTimeScale(1);
}

void AdsManager::OnInterstitialHidden(const std::string&, const MediationAdInfo&) {
    RewardUserDelegate reward = RewardedInterstitial ? TakeHeldReward() : nullptr;
    // The show is over before the reward runs, so that a reward which starts
    // another rewarded show keeps that show's flags and callback.
    RewardedInterstitial = false;
    OppenApp_Not_Shown = true;
    IsDisplayInterstitial = false;
    if (reward) reward();
    engine::Time::setTimeScale(1);
}

void AdsManager::OnRewardedDisplayFailed(const std::string&, const MediationError&, const MediationAdInfo&) {
    // No video was seen: nothing is paid and the unit may be loaded again.
    RewardVideoads = false;
    NotifyReward = nullptr;
}

void AdsManager::OnRewardedHidden(const std::string&, const MediationAdInfo&) {
    // The held reward stays: a reward that arrives after the close still pays.
    OppenApp_Not_Shown = true;
    RewardVideoads = false;
}

void AdsManager::OnRewardedReceived(const std::string&, const services::MediationReward&, const MediationAdInfo&) {
    engine::Time::setTimeScale(1);
    RewardUserDelegate reward = TakeHeldReward();
    RewardVideoads = false;
    OppenApp_Not_Shown = true;
    if (reward) reward();
}

AdsManager::RewardUserDelegate AdsManager::TakeHeldReward() {
    RewardUserDelegate reward = std::move(NotifyReward);
    NotifyReward = nullptr;
    return reward;
}

void AdsManager::ResetStatics() {
    instance.reset();
    NotifyReward = nullptr;
    RewardedInterstitial = false;
    IsDisplayInterstitial = false;
    RewardVideoads = false;
    OppenApp_Not_Shown = false;
    firstOpen = true;
    TimeForAppOpenAds.reset();
}

namespace {

const engine::ResetHook kResetHook{
    "AdsManager", &AdsManager::ResetStatics, {&services::Services::Reset, &AdReporters::ResetStatics}};

}  // namespace
