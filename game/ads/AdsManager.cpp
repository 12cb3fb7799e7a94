/*
 * Drives the game's ads on two networks: the primary one behind network_, and a secondary one that
 * starts later, after a consent check. The primary's ready event adds the handlers, creates
 * banners unless ads are removed, and starts a loop that keeps its interstitials and rewarded
 * video loaded. The secondary's loaders refill themselves through operations that OnWake registers
 * by name. On the primary, a reward callback is held together with its unit id and paid when an
 * event names that unit. Static flags tell loaders, callbacks and the focus handler what is on
 * screen or has just closed.
 */
#include "game/ads/AdsManager.h"

#include <span>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "game/ads/AdReporters.h"
#include "game/ads/RemoteConfigurationSetting.h"
#include "game/core/utils/PersistentInstance.h"
#include "services/core/Services.h"
#include "services/mediation/IMediationAdNetwork.h"
#include "services/mobileads/IMobileAdsNetwork.h"

using services::FullScreenAdKind;
using services::FullScreenFormat;
using services::MediationAdInfo;
using services::MediationError;

engine::Ref<AdsManager> AdsManager::instance;
// The reward callback waiting to be paid on the primary network. It belongs with heldRewardUnit_
// and heldRewardShowing_: change the three through HoldReward, TakeHeldReward and DropHeldReward
// so that they stay in step.
AdsManager::RewardUserDelegate AdsManager::NotifyReward;
// True while the rewarded interstitial unit is shown, or while a plain interstitial is shown for a
// reward. It holds back the loop's load of that unit, and OnInterstitialHidden pays a held reward
// only while it is set.
bool AdsManager::RewardedInterstitial = false;
// True while the plain interstitial unit is shown, for a reward or not; LoadInterstitial asks for
// nothing meanwhile.
bool AdsManager::IsDisplayInterstitial = false;
// True from ShowRewardedVideo until the video closes, fails to display or pays its reward; the
// loading loop requests no new video meanwhile.
bool AdsManager::RewardVideoads = false;
// Set when an ad is clicked, opened or closed, so that the focus change it causes brings no
// app-open ad. OnFocusChanged consumes it: one return to the game is skipped for it.
bool AdsManager::OppenApp_Not_Shown = false;
// Stays true until the secondary network's first app-open ad has loaded. That ad is shown at once,
// and until then regained focus is ignored.
bool AdsManager::firstOpen = true;
// When a regained focus last passed the spacing check; empty until the first one does, so that one
// is not held back.
std::optional<std::chrono::system_clock::time_point> AdsManager::TimeForAppOpenAds;
// The unit the held reward was shown on. Events for both interstitial units arrive at the same
// handlers, and comparing with this id keeps the close of one unit from paying for the other.
std::string AdsManager::heldRewardUnit_;
// Whether the ad behind the held reward is still open. After a rewarded video closes this is false
// while the callback stays held, since the reward event may follow the close.
bool AdsManager::heldRewardShowing_ = false;

namespace {

// These labels go to the attribution reporter as the name of the format. The secondary network's
// ads use them too, so both networks report a format under one label.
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
    // Claiming comes first because the loser must not register operations. Its destroyedOnWake_
    // flag then makes OnFirstFrame and OnFocusChanged return at once.
    if (!Veltrane::PersistentInstance::Claim(instance, *this)) {
        // A second hub: this copy goes and starts nothing.
        destroyedOnWake_ = true;
        return;
    }
    // Invoke finds an operation by these names. They must match the strings used for delayed calls
    // in OnFirstFrame, in the banner loaded handler and in the retryOperation arguments of the
    // full-screen loaders. The app-open loader has no entry because nothing delays it.
    RegisterOperation("AdmobSdkInitializing", [this] { AdmobSdkInitializing(); });
    RegisterOperation("LoadAdmobInterstitialAds", [this] { LoadAdmobInterstitialAds(); });
    RegisterOperation("LoadAdmobRewardedInterstitialAd", [this] { LoadAdmobRewardedInterstitialAd(); });
    RegisterOperation("LoadAdmobRewardedAd", [this] { LoadAdmobRewardedAd(); });
    RegisterOperation("ShowAdmobBanner_1", [this] { ShowAdmobBanner_1(); });
    RegisterOperation("ShowAdmobBanner_2", [this] { ShowAdmobBanner_2(); });
}

void AdsManager::OnFirstFrame() {
    if (destroyedOnWake_) return;
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    // OppenApp_Not_Shown and RewardVideoads are static and outlast a hub, so a new hub clears them
    // here. A leftover RewardVideoads would keep the loop from ever asking for a video.
    OppenApp_Not_Shown = false;
    RewardVideoads = false;
    isInterstitialLoading = false;
    isRewardedInterstitialLoading = false;
    isRewardedVideoLoading = false;
    StartPrimaryNetwork();
    // The secondary network starts by a delayed call, so the primary has been told to initialise
    // before any consent request goes out.
    Invoke("AdmobSdkInitializing", kSecondaryStartDelay);
}

void AdsManager::OnDisable() {
    // Compares first, so disabling a second copy leaves the hub in use registered.
    if (instance == this) instance.reset();
}

void AdsManager::OnLateFrame() {
    // Frees what DestroyAd and DestroyView set aside during the frame. By now the event handlers
    // that may have triggered the destruction have returned.
    retiredAds_.clear();
    retiredViews_.clear();
}

void AdsManager::OnDestroy() {
    // The ads and views go with the hub; their events name it as owner, so
    // whatever is still posted for them finds nobody.
    for (auto* ad : {&appOpenAd, &AdmobinterstitialAd, &AdmorewardedInterstitialAd, &AdmobRewardedAd}) DestroyAd(*ad);
    for (auto* view : {&AdmobbannerView1, &AdmobbannerView2, &AdmobbannerViewMediumRectangle}) DestroyView(*view);
    // A second copy never started the primary network, so it has no handlers to take back.
    if (!network_) return;
    // The network object can outlive this hub and its handlers capture the hub's address, so each
    // event the hub may have joined is left here. An event newly subscribed to on a format not
    // listed below needs its own removal.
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

// Sets up the primary network in a fixed order: the ready handler, the key and the test devices go
// in before InitializeSdk, so the ready event cannot arrive before there is a handler for it.
void AdsManager::StartPrimaryNetwork() {
    network_ = services::Services::Mediation();
    engine::Log::Info("AdsManager: starting the primary ad network");
    // Consent is reported as given whatever the consent screen stored: the
    // primary network is told so on every start.
    network_->SetHasUserConsent(true);
    network_->sdkInitialized.Add(
        this, [this](const services::MediationConfiguration& configuration) { OnSdkInitialized(configuration); });
    network_->SetSdkKey(MaxSdkKey);
    // Test devices are passed in test mode alone; an empty list is skipped rather than sent as an
    // empty setting.
    if (isTestMode && !TestDevices.empty()) network_->SetTestDeviceAdvertisingIds(std::span(TestDevices));
    network_->InitializeSdk();
}

void AdsManager::OnSdkInitialized(const services::MediationConfiguration&) {
    engine::Log::Info("AdsManager: the primary ad network is ready");
    // Decided once, when the network reports ready. Handlers are added before the views are
    // created, so a view's first loaded event finds its handler.
    if (!IsRemoveAds()) {
        SubscribeBannerCallbacks();
        CreateBanners();
        SubscribeMRecCallbacks();
        CreateMRec();
    }
    // Added even when ads are removed, because the rewarded interstitial reports through the same
    // interstitial events and stays available then.
    SubscribeInterstitialCallbacks();
    // Goes with the loop's own test of IsRewardVideoShow: with the switch off no video is
    // requested, so its handlers would have nothing to hear.
    if (IsRewardVideoShow) SubscribeRewardedCallbacks();
    // Started from the ready event, so no load is requested before the network is initialised.
    StartRoutine(CheckAdsLoadingRoutine());
}

// ---- The ad-free rule ----

bool AdsManager::IsRemoveAds() {
    RemoteConfigurationSetting* holder = RemoteConfigurationSetting::instance.get();
    // Without the remote settings, or with adkey off, ads count as removed. A stored "RemoveAds"
    // of 1 matters only past this line: adkey on and 0 stored gives false, adkey on and 1 stored
    // gives true.
    if (holder == nullptr || !holder->adkey) return true;
    return engine::Preferences::GetInt("RemoveAds", 0) == 1;
}

// ---- Readiness ----

bool AdsManager::IsInterstitialAdReady() const {
    return network_ && network_->IsReady(FullScreenFormat::Interstitial, ApplovinInterstitialId);
}

bool AdsManager::IsRewardedInterstitialAdReady() const {
    // Uses the interstitial format too: to the primary network the rewarded interstitial is an
    // ordinary interstitial with its own unit id, and the reward is paid by this hub when it
    // closes.
    return network_ && network_->IsReady(FullScreenFormat::Interstitial, ApplovinRewardedinterstitialId);
}

bool AdsManager::IsRewardedAdReady() const {
    return network_ && network_->IsReady(FullScreenFormat::Rewarded, ApplovinRewarded);
}

// ---- The loading loop ----

engine::Routine AdsManager::CheckAdsLoadingRoutine() {
    // Runs for as long as the routine lives. Each pass ends in a load wait or an idle wait, so the
    // loop gives up control at least once per pass even when nothing needs loading. With all three
    // formats missing, a pass makes three requests, each followed by kLoadWait. The waits use real
    // time, so loading goes on while the game is frozen at time scale 0.
    for (;;) {
        if (!IsRemoveAds() && !IsInterstitialAdReady() && !isInterstitialLoading) {
            LoadInterstitial();
            co_await engine::Wait::RealSeconds(kLoadWait);
        }
        // No ad-free test here or for the video below: formats the player chooses for a reward
        // keep loading after ads are removed.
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
    // Repeats the loop's tests for other callers and adds IsDisplayInterstitial, so the unit is
    // not requested again while its ad is on screen.
    if (!network_ || IsRemoveAds() || IsInterstitialAdReady() || IsDisplayInterstitial) return;
    // Set before the request so that a callback answering at once can clear it. It stays set until
    // a loaded or failed event, which keeps the loop from asking twice.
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

// The same choice with the order turned round: the plain interstitial stands in when the rewarded
// unit is not ready, and still pays the reward.
AdsManager::Pick AdsManager::PickForRewardedInterstitial() const {
    if (IsRewardedInterstitialAdReady()) return Pick::RewardedInterstitial;
    if (IsInterstitialAdReady()) return Pick::Interstitial;
    return Pick::None;
}

// Returns whether an ad was picked, which callers can use to decide if the game should stay
// paused. With IsShowLoading on, the show itself comes kOverlayLead later, so true means the show
// is on its way, not that the ad is already visible.
bool AdsManager::ShowInterstitial() {
    if (IsShowLoading) {
        // The routine decides before its first wait, so the answer is known now.
        const bool shows = !IsRemoveAds() && PickForInterstitial() != Pick::None;
        StartRoutine(Show_Interstitial());
        return shows;
    }
    if (IsRemoveAds()) return false;
    return ShowPickedForInterstitial(PickForInterstitial());
}

// Shows the unit already picked and sets the flag that belongs to it. On the rewarded unit
// RewardedInterstitial is set although this show holds no reward; KeepFlagsOfOpenRewardedShow
// clears it again when the ad closes or fails.
bool AdsManager::ShowPickedForInterstitial(Pick pick) {
    if (pick == Pick::None) return false;
    // A forced ad pays nothing. A callback left over from a rewarded show
    // whose ad has gone is dropped; one whose ad is still open stays, to be
    // paid when that ad ends.
    if (!heldRewardShowing_) DropHeldReward();
    if (pick == Pick::Interstitial) {
        ShowUnit(FullScreenFormat::Interstitial, ApplovinInterstitialId);
        IsDisplayInterstitial = true;
    } else {
        RewardedInterstitial = true;
        ShowUnit(FullScreenFormat::Interstitial, ApplovinRewardedinterstitialId);
    }
    return true;
}

// Overlay version of the forced show: cover the screen, wait, show, wait, uncover. The unit is
// picked before the cover goes up and is not picked again after the wait, which keeps the show in
// line with the answer ShowInterstitial has already returned.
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

// Shows an interstitial that pays _delegate when it closes. If neither unit is ready the callback
// is dropped without being called, so a caller must not rely on it to continue its own flow.
void AdsManager::ShowRewardedInterstitial(RewardUserDelegate _delegate) {
    if (IsShowLoading) {
        StartRoutine(RewardedShow_Interstitial(std::move(_delegate)));
        return;
    }
    ShowPickedForRewardedInterstitial(PickForRewardedInterstitial(), std::move(_delegate));
}

void AdsManager::ShowPickedForRewardedInterstitial(Pick pick, RewardUserDelegate _delegate) {
    if (pick == Pick::RewardedInterstitial) {
        HoldReward(std::move(_delegate), ApplovinRewardedinterstitialId);
        RewardedInterstitial = true;
        ShowUnit(FullScreenFormat::Interstitial, ApplovinRewardedinterstitialId);
    } else if (pick == Pick::Interstitial) {
        ShowUnit(FullScreenFormat::Interstitial, ApplovinInterstitialId);
        // Both flags go up when the plain unit pays a reward: IsDisplayInterstitial because that
        // unit is on screen, RewardedInterstitial because OnInterstitialHidden pays only when it
        // is set.
        HoldReward(std::move(_delegate), ApplovinInterstitialId);
        IsDisplayInterstitial = true;
        RewardedInterstitial = true;
    }
}

// Takes the callback by value because the routine outlives the call that started it; a reference
// would dangle after the first wait.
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
    // When no video is ready the callback is discarded and nothing is requested here; the loading
    // loop is what brings the next video.
    if (!IsRewardedAdReady()) return;
    // Held before the show, so a reward event finds the callback and the matching unit however
    // soon it comes.
    HoldReward(std::move(_delegate), ApplovinRewarded);
    RewardVideoads = true;
    ShowUnit(FullScreenFormat::Rewarded, ApplovinRewarded);
}

// Shows the primary network's app-open ad if one is ready. Otherwise the call only starts a load,
// and a later call can show the result.
void AdsManager::ShowAppOpen() {
    if (!network_ || IsRemoveAds()) return;
    if (network_->IsReady(FullScreenFormat::AppOpen, ApplovinAppOpen))
        ShowUnit(FullScreenFormat::AppOpen, ApplovinAppOpen);
    else
        LoadAppOpen();
}

void AdsManager::LoadAppOpen() {
    if (!network_ || IsRemoveAds()) return;
    // The handlers go in with the first load and once only. Adding them at every load would repeat
    // each report and each reload, because this method also runs after every close.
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

// Needs network_ to be set; it is reached through CreateBanners, which the ready handler calls
// after StartPrimaryNetwork has filled it.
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

// Unlike showing, hiding ignores the ad-free state and the banner switches, so a banner already on
// screen can be taken away after ads are removed.
void AdsManager::HideSmallBanner() {
    if (!network_) return;
    network_->HideBanner(ApplovinBannerId);
    network_->HideBanner(ApplovinBannerId2);
}

void AdsManager::ResetBannerPos(services::ViewPosition pos) {
    if (!network_) return;
    // Stored as well as applied, so a banner created later starts at the new place.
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
    // Despite its name, isMRecShowing means that the rectangle has loaded: the loaded event sets
    // it and a failed load clears it. Until then there is nothing to show.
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
        // A click usually takes the player out of the game; the flag keeps the return from being
        // answered with an app-open ad.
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
    // One set of handlers serves the plain and the rewarded interstitial unit. The handlers that
    // change loading or reward state get the unit id passed on, or ask for the readiness of both
    // units.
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
    // Asks for the next ad as soon as one closes; LoadAppOpen checks the ad-free state again, so
    // the chain ends once ads are removed.
    events.hidden.Add(this, [this](const std::string&, const MediationAdInfo&) { LoadAppOpen(); });
    events.clicked.Add(this, [](const std::string& unit, const MediationAdInfo& info) {
        AdReporters::AttributionClick(unit, info, kAppOpenLabel);
    });
    events.revenuePaid.Add(this, [](const std::string& unit, const MediationAdInfo& info) {
        ReportImpression(unit, info, kAppOpenLabel);
    });
}

void AdsManager::OnInterstitialLoaded(const std::string&, const MediationAdInfo&) {
    // Asks the network about both units instead of comparing the id, so one event also clears the
    // other unit's flag if that unit has become ready.
    if (IsInterstitialAdReady()) isInterstitialLoading = false;
    if (IsRewardedInterstitialAdReady()) isRewardedInterstitialLoading = false;
}

void AdsManager::OnInterstitialLoadFailed(const std::string& unit, const MediationError&) {
    // After a failure readiness says nothing about which request ended, so here the id decides.
    // Clearing the flag lets the loop ask again on a later pass.
    if (unit == ApplovinInterstitialId) isInterstitialLoading = false;
    if (unit == ApplovinRewardedinterstitialId) isRewardedInterstitialLoading = false;
}

void AdsManager::OnInterstitialDisplayFailed(const std::string& unit, const MediationError&, const MediationAdInfo&) {
    // No ad was seen: nothing is paid for it, both units may be loaded again,
    // and a break that paused the game for this ad gives the game back. A
    // rewarded show still on screen keeps its reward and its flags.
    if (unit == heldRewardUnit_) DropHeldReward();
    // Must follow the drop above, because the flags are worked out from the held reward. If the
    // failed ad was the one holding it, both flags become false; if a reward is still showing on
    // another interstitial unit, that unit's flags stay up.
    KeepFlagsOfOpenRewardedShow();
    engine::Time::setTimeScale(1);
}

void AdsManager::OnInterstitialHidden(const std::string& unit, const MediationAdInfo&) {
    // Kept in a local so that the shared state can be tidied before the callback runs. It stays
    // empty when the closed unit is not the one that holds the reward.
    RewardUserDelegate reward;
    if (unit == heldRewardUnit_) {
        if (RewardedInterstitial)
            reward = TakeHeldReward();
        else
            heldRewardShowing_ = false;
    }
    // The show is over before the reward runs, so that a reward which starts
    // another rewarded show keeps that show's flags and callback.
    KeepFlagsOfOpenRewardedShow();
    OppenApp_Not_Shown = true;
    if (reward) reward();
    // Comes after the reward, so the game runs at normal speed when this handler ends, even if the
    // callback changed the time scale.
    engine::Time::setTimeScale(1);
}

// Works out both flags afresh from the held reward. Showing on the plain unit gives
// IsDisplayInterstitial and RewardedInterstitial true; on the rewarded unit, false and true; with
// none showing, or with a reward video, both false.
void AdsManager::KeepFlagsOfOpenRewardedShow() {
    IsDisplayInterstitial = HeldRewardShowingOn(ApplovinInterstitialId);
    RewardedInterstitial = IsDisplayInterstitial || HeldRewardShowingOn(ApplovinRewardedinterstitialId);
}

void AdsManager::OnRewardedDisplayFailed(const std::string& unit, const MediationError&, const MediationAdInfo&) {
    // No video was seen: nothing is paid and the unit may be loaded again.
    RewardVideoads = false;
    if (unit == heldRewardUnit_) DropHeldReward();
}

// Marks the video as closed but leaves the callback held. If no reward event follows, the callback
// is dropped by the next forced interstitial or replaced by the next rewarded show.
void AdsManager::OnRewardedHidden(const std::string& unit, const MediationAdInfo&) {
    // The held reward stays: a reward that arrives after the close still pays.
    if (unit == heldRewardUnit_) heldRewardShowing_ = false;
    OppenApp_Not_Shown = true;
    RewardVideoads = false;
}

void AdsManager::OnRewardedReceived(const std::string& unit, const services::MediationReward&, const MediationAdInfo&) {
    engine::Time::setTimeScale(1);
    // Takes the callback only if it was held for this unit; otherwise nothing is paid and whatever
    // is held stays.
    RewardUserDelegate reward = unit == heldRewardUnit_ ? TakeHeldReward() : nullptr;
    // Cleared before the callback runs: a reward that starts another video sets this to true
    // again, and clearing it afterwards would wipe out that show's flag.
    RewardVideoads = false;
    OppenApp_Not_Shown = true;
    if (reward) reward();
}

AdsManager::RewardUserDelegate AdsManager::TakeHeldReward() {
    // Moved out first because DropHeldReward empties NotifyReward. The holder is empty by the time
    // the caller runs the callback, so a second event for the same show finds nothing to pay.
    RewardUserDelegate reward = std::move(NotifyReward);
    DropHeldReward();
    return reward;
}

// Replaces any reward still held: there is room for one, and an earlier unpaid callback is lost.
void AdsManager::HoldReward(RewardUserDelegate reward, const std::string& unit) {
    NotifyReward = std::move(reward);
    heldRewardUnit_ = unit;
    heldRewardShowing_ = true;
}

void AdsManager::DropHeldReward() {
    NotifyReward = nullptr;
    heldRewardUnit_.clear();
    heldRewardShowing_ = false;
}

bool AdsManager::HeldRewardShowingOn(const std::string& unit) {
    // An empty callback does not count as a rewarded show, so a show started without one does not
    // keep its flags up when another interstitial closes.
    return heldRewardShowing_ && NotifyReward && heldRewardUnit_ == unit;
}

// ---- The secondary network ----

namespace {

constexpr const char* kRewardedInterstitialLabel = "RewardedInterstitialAd";

// Where a banner of the secondary network goes, and at which size; none for
// the kinds that make no banner.
struct BannerPlacement {
    bool adaptive;
    services::AdPosition position;
};

// AdaptiveTopLeft, for example, gives {true, TopLeft} and TopLeft gives {false, TopLeft}. The two
// smart kinds, and a number outside the enum, give nullopt, which LoadAdmobBanner takes as no
// banner to make.
std::optional<BannerPlacement> PlacementOf(AdmobBannerPosition position) {
    using P = services::AdPosition;
    switch (position) {
    case AdmobBannerPosition::TopCenter:
        return BannerPlacement{false, P::Top};
    case AdmobBannerPosition::TopRight:
        return BannerPlacement{false, P::TopRight};
    case AdmobBannerPosition::TopLeft:
        return BannerPlacement{false, P::TopLeft};
    case AdmobBannerPosition::BottomCenter:
        return BannerPlacement{false, P::Bottom};
    case AdmobBannerPosition::BottomRight:
        return BannerPlacement{false, P::BottomRight};
    case AdmobBannerPosition::BottomLeft:
        return BannerPlacement{false, P::BottomLeft};
    case AdmobBannerPosition::AdaptiveTop:
        return BannerPlacement{true, P::Top};
    case AdmobBannerPosition::AdaptiveTopLeft:
        return BannerPlacement{true, P::TopLeft};
    case AdmobBannerPosition::AdaptiveTopRight:
        return BannerPlacement{true, P::TopRight};
    case AdmobBannerPosition::AdaptiveBottom:
        return BannerPlacement{true, P::Bottom};
    case AdmobBannerPosition::AdaptiveBottomLeft:
        return BannerPlacement{true, P::BottomLeft};
    case AdmobBannerPosition::AdaptiveBottomRight:
        return BannerPlacement{true, P::BottomRight};
    case AdmobBannerPosition::TopSmartBanner:
    case AdmobBannerPosition::BottomSmartBanner:
        break;
    }
    return std::nullopt;
}

std::optional<services::AdPosition> PlacementOf(MRecAdsPosition position) {
    using P = services::AdPosition;
    switch (position) {
    case MRecAdsPosition::TopLeft:
        return P::TopLeft;
    case MRecAdsPosition::TopRight:
        return P::TopRight;
    case MRecAdsPosition::BottomLeft:
        return P::BottomLeft;
    case MRecAdsPosition::BottomRight:
        return P::BottomRight;
    }
    return std::nullopt;
}

// configuredId is the unit from the settings, not always the one that was loaded: in test mode
// BannerUnit1 loads the test unit while the report still carries AdMobBannerId_1.
void ReportAdmobImpression(const services::AdValue& value, const services::ResponseInfo& response,
                           const std::string& configuredId, const char* format, const char* label) {
    AdReporters::AdmobAnalyticsImpression(value, response.loadedAdapter, configuredId, format);
    AdReporters::AdmobAttributionImpression(value, response.loadedAdapter, configuredId, label);
}

void ReportAdmobClick(const services::ResponseInfo& response, const std::string& configuredId, const char* label) {
    AdReporters::AdmobAttributionClick(response.loadedAdapter, configuredId, label);
}

}  // namespace

services::IMobileAdsNetwork& AdsManager::MobileAds() {
    if (!mobileAds_) mobileAds_ = services::Services::MobileAds();
    return *mobileAds_;
}

void AdsManager::AdmobSdkInitializing() {
    engine::Log::Info("AdsManager: starting the secondary ad network");
    // The answer may come after the hub has gone. The handler holds a Ref and asks it for the hub
    // again, where a captured this would point at freed memory. The later callbacks of this
    // start-up chain do the same.
    engine::Ref<AdsManager> self(this);
    MobileAds().Consent().RequestConsentInfoUpdate(services::ConsentRequestParameters{false},
                                                   [self](std::optional<services::AdError> error) {
                                                       if (AdsManager* hub = self.get())
                                                           hub->OnConsentInfoUpdated(error);
                                                   });
}

void AdsManager::OnConsentInfoUpdated(const std::optional<services::AdError>& error) {
    if (error) engine::Log::Info("Consent info update failed: " + error->message);
    // The status decides, not the error: a failed update is logged, and the network still starts
    // unless consent is Required.
    if (MobileAds().Consent().GetConsentStatus() != services::ConsentStatus::Required) {
        InitializeAdmob();
        return;
    }
    engine::Ref<AdsManager> self(this);
    MobileAds().Consent().LoadConsentForm(
        [self](std::shared_ptr<services::IConsentForm> form, std::optional<services::AdError> formError) {
            if (AdsManager* hub = self.get()) hub->OnConsentFormLoaded(std::move(form), formError);
        });
}

void AdsManager::OnConsentFormLoaded(std::shared_ptr<services::IConsentForm> form,
                                     const std::optional<services::AdError>& error) {
    if (error) engine::Log::Info("Consent form load error: " + error->message);
    // Kept in a member so that the form stays alive while it is on screen.
    consentForm = std::move(form);
    // The status is read again because it may have changed since the form was requested. A missing
    // form also leads to initialisation, so a failed form load does not stop the secondary network
    // from starting.
    if (MobileAds().Consent().GetConsentStatus() != services::ConsentStatus::Required || !consentForm) {
        InitializeAdmob();
        return;
    }
    engine::Ref<AdsManager> self(this);
    consentForm->Show([self](std::optional<services::AdError> showError) {
        AdsManager* hub = self.get();
        if (hub == nullptr) return;
        if (showError) engine::Log::Info("Consent form show error: " + showError->message);
        hub->InitializeAdmob();
    });
}

void AdsManager::InitializeAdmob() {
    engine::Ref<AdsManager> self(this);
    MobileAds().Initialize([self](const std::vector<services::AdapterStatus>& adapters) {
        if (AdsManager* hub = self.get()) hub->OnAdmobInitialized(adapters);
    });
    // The ad event handlers change the hub's fields and statics without locks, so they have to run
    // on the main thread.
    MobileAds().SetRaiseAdEventsOnMainThread(true);
}

void AdsManager::OnAdmobInitialized(const std::vector<services::AdapterStatus>& adapters) {
    for (const services::AdapterStatus& adapter : adapters) {
        if (adapter.state == services::AdapterStatus::State::NotReady) {
            engine::Log::Info("Adapter: " + adapter.className + " not ready.");
            continue;
        }
        engine::Log::Info("Adapter: " + adapter.className + " is initialized.");
        // Set before the loads below because LoadAdmobAppOpenAd returns early without it. With
        // three adapters of which two are ready, the loads run twice; with none ready the flag
        // stays false and nothing is loaded.
        isAdmobInitialized = true;
        // Every ready adapter loads again; each load replaces the last one's ad.
        if (!IsRemoveAds()) LoadAdmobFormats();
    }
}

// Each loader checks its own switch, so calling all of them is harmless when a format is off. The
// medium rectangle is not in this list; ShowAdmobMRecAd loads it on demand.
void AdsManager::LoadAdmobFormats() {
    LoadAdmobAppOpenAd();
    LoadAdmobBannerads_1();
    LoadAdmobBannerads_2();
    LoadAdmobInterstitialAds();
    LoadAdmobRewardedInterstitialAd();
    LoadAdmobRewardedAd();
}

void AdsManager::Mediation_Adapter_Consent(std::string_view AdapterClassname) {
    // Acts only on class names that contain "MobileAds"; a name such as "OtherAdapter" returns
    // here.
    if (AdapterClassname.find("MobileAds") == std::string_view::npos) return;
    engine::Log::Info("Show  Admob consent is send");
    if (isAdmobInitialized && !IsRemoveAds()) LoadAdmobFormats();
}

void AdsManager::DebugLog(std::string_view) const {}

// ---- Secondary banners and the medium rectangle ----

void AdsManager::LoadAdmobBannerads_1() { LoadAdmobBanner(BannerSlot::First); }
void AdsManager::LoadAdmobBannerads_2() { LoadAdmobBanner(BannerSlot::Second); }

void AdsManager::LoadAdmobBanner(BannerSlot slot) {
    const bool first = slot == BannerSlot::First;
    const AdMobMediation& settings = adMobMediation;
    const bool switchedOn = first ? settings.isAdMobBannerShowing1 : settings.isAdMobBannerShowing2;
    if (IsRemoveAds() || !switchedOn) return;
    std::unique_ptr<services::IBannerView>& view = first ? AdmobbannerView1 : AdmobbannerView2;
    const std::optional<BannerPlacement> placement =
        PlacementOf(first ? settings.AdmobBanner_1_AdsPosition : settings.AdmobBanner_2_AdsPosition);
    // A position that makes no banner leaves the current view alone; otherwise the old view is
    // destroyed before its replacement is created.
    if (placement) {
        DestroyView(view);
        services::IMobileAdsNetwork& network = MobileAds();
        const services::AdSize size = placement->adaptive ? network.AdaptiveFullWidth() : network.StandardBanner();
        view = network.CreateBannerView(first ? settings.BannerUnit1() : settings.BannerUnit2(), size,
                                        placement->position);
        view->LoadAd(services::AdRequest{});
        // The view stays hidden while it loads. The loaded handler schedules ShowAdmobBanner_1 or
        // ShowAdmobBanner_2, which reveals it after kAdmobBannerShowDelay.
        view->Hide();
        SubscribeAdmobBannerEvents(slot, *view);
    }
    if (first) engine::Log::Info("Show Banner Ads Position  " + gameObject()->name());
}

// The handlers capture the view by reference, which holds because they sit in that view's own
// events, and a destroyed view is freed only after the frame.
void AdsManager::SubscribeAdmobBannerEvents(BannerSlot slot, services::IBannerView& view) {
    const bool first = slot == BannerSlot::First;
    view.loaded.Add(this, [this, first] {
        // The switch is read when the ad has loaded, not when the handler was added, so a banner
        // switched off meanwhile stays hidden.
        const bool switchedOn = first ? adMobMediation.isAdMobBannerShowing1 : adMobMediation.isAdMobBannerShowing2;
        if (switchedOn) Invoke(first ? "ShowAdmobBanner_1" : "ShowAdmobBanner_2", kAdmobBannerShowDelay);
    });
    view.events.paid.Add(this, [this, first, &view](const services::AdValue& value) {
        const std::string& id = first ? adMobMediation.AdMobBannerId_1 : adMobMediation.AdMobBannerId_2;
        ReportAdmobImpression(value, view.GetResponseInfo(), id, first ? "Banner" : "Banner2", kBannerLabel);
    });
    view.events.clicked.Add(this, [this, first, &view] {
        OppenApp_Not_Shown = true;
        const std::string& id = first ? adMobMediation.AdMobBannerId_1 : adMobMediation.AdMobBannerId_2;
        ReportAdmobClick(view.GetResponseInfo(), id, kBannerLabel);
    });
}

void AdsManager::ShowAdmobBanner_1() {
    // Checked again because this also runs as a delayed operation, and ads may have been removed
    // since it was scheduled. Without a view it starts a load, whose loaded event brings control
    // back here with a view to show.
    if (IsRemoveAds() || !adMobMediation.isAdMobBannerShowing1) return;
    if (AdmobbannerView1)
        AdmobbannerView1->Show();
    else
        LoadAdmobBannerads_1();
}

void AdsManager::ShowAdmobBanner_2() {
    if (IsRemoveAds() || !adMobMediation.isAdMobBannerShowing2) return;
    if (AdmobbannerView2)
        AdmobbannerView2->Show();
    else
        LoadAdmobBannerads_2();
}

void AdsManager::HideAdmobBannerAd() {
    if (AdmobbannerView1) AdmobbannerView1->Hide();
    if (AdmobbannerView2) AdmobbannerView2->Hide();
}

void AdsManager::DestroyBanner() {
    DestroyView(AdmobbannerView1);
    DestroyView(AdmobbannerView2);
}

void AdsManager::LoadAdmobMRecAd() {
    if (IsRemoveAds() || !adMobMediation.isAdMobMRecShowing) return;
    const std::optional<services::AdPosition> position = PlacementOf(adMobMediation.AdmobMRecPosition);
    // Leaves before the old view is destroyed, so an unusable position does not cost the rectangle
    // already loaded.
    if (!position) return;
    DestroyView(AdmobbannerViewMediumRectangle);
    services::IMobileAdsNetwork& network = MobileAds();
    AdmobbannerViewMediumRectangle =
        network.CreateBannerView(adMobMediation.MRecUnit(), network.MediumRectangle(), *position);
    AdmobbannerViewMediumRectangle->LoadAd(services::AdRequest{});
    AdmobbannerViewMediumRectangle->Hide();
    SubscribeAdmobMRecEvents(*AdmobbannerViewMediumRectangle);
}

void AdsManager::SubscribeAdmobMRecEvents(services::IBannerView& view) {
    view.loaded.Add(this, [&view] {
        engine::Log::Info("Banner view loaded an ad with response : " + view.GetResponseInfo().text);
    });
    view.loadFailed.Add(this, [](const services::AdError& error) {
        engine::Log::Info("Banner view failed to load an ad with error : " + error.message);
    });
    view.events.paid.Add(this, [this, &view](const services::AdValue& value) {
        engine::Log::Info("Banner view paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
        ReportAdmobImpression(value, view.GetResponseInfo(), adMobMediation.AdMobMRecId, "MediumRectangle", kMRecLabel);
    });
    view.events.impressionRecorded.Add(this, [] { engine::Log::Info("Banner view recorded an impression."); });
    view.events.clicked.Add(this, [this, &view] {
        OppenApp_Not_Shown = true;
        ReportAdmobClick(view.GetResponseInfo(), adMobMediation.AdMobMRecId, kMRecLabel);
    });
    view.events.opened.Add(this, [] { engine::Log::Info("Banner view full screen content opened."); });
    view.events.closed.Add(this, [] { engine::Log::Info("Banner view full screen content closed."); });
}

// The first call finds no view and only loads one. Unlike the banners, the rectangle is not shown
// by its loaded handler, which just logs; a later call here reveals it.
void AdsManager::ShowAdmobMRecAd() {
    if (IsRemoveAds() || !adMobMediation.isAdMobMRecShowing) return;
    if (AdmobbannerViewMediumRectangle) {
        AdmobbannerViewMediumRectangle->Show();
        engine::Log::Info("Show AdMob Medium Rectangle Ads");
    } else {
        LoadAdmobMRecAd();
        engine::Log::Info("Load Medium Rectangle");
    }
}

void AdsManager::HideAdmobMRecAd() {
    if (AdmobbannerViewMediumRectangle) AdmobbannerViewMediumRectangle->Hide();
}

void AdsManager::DestroyMediumRectangleAd() {
    if (adMobMediation.isAdMobMRecShowing) DestroyView(AdmobbannerViewMediumRectangle);
}

// ---- Secondary full-screen formats ----

void AdsManager::LoadAdmobInterstitialAds() {
    if (!adMobMediation.isAdMobInterstitialShowing || IsRemoveAds()) return;
    LoadAdmobFullScreen(FullScreenAdKind::Interstitial, adMobMediation.InterstitialUnit(), AdmobinterstitialAd,
                        "LoadAdmobInterstitialAds", adMobMediation.AdMobInterstitialId, "Interstitial",
                        kInterstitialLabel);
}

void AdsManager::LoadAdmobRewardedInterstitialAd() {
    // No ad-free check, unlike the plain interstitial: ShowAdmobRewardedRoutine may call this for
    // a player who has removed ads but still wants the reward.
    if (!adMobMediation.isAdMobRewardedinterstitialShowing) return;
    LoadAdmobFullScreen(FullScreenAdKind::RewardedInterstitial, adMobMediation.RewardedInterstitialUnit(),
                        AdmorewardedInterstitialAd, "LoadAdmobRewardedInterstitialAd",
                        adMobMediation.AdMobRewardedinterstitialId, "RewardedInterstitial", kRewardedInterstitialLabel);
}

void AdsManager::LoadAdmobRewardedAd() {
    if (!adMobMediation.isAdMobRewardedShowing) return;
    LoadAdmobFullScreen(FullScreenAdKind::Rewarded, adMobMediation.RewardedUnit(), AdmobRewardedAd,
                        "LoadAdmobRewardedAd", adMobMediation.AdMobRewardedid, "Rewarded", kRewardedLabel);
}

// Common loader for three full-screen formats. unit is what gets loaded, configuredId what gets
// reported, and retryOperation the registered name that runs the loader again after a failure or a
// close. For the rewarded ad in test mode, unit is TestRewardedID, configuredId is AdMobRewardedid
// and retryOperation is "LoadAdmobRewardedAd".
void AdsManager::LoadAdmobFullScreen(FullScreenAdKind kind, const std::string& unit,
                                     std::unique_ptr<services::IFullScreenAd>& slot, const std::string& retryOperation,
                                     const std::string& configuredId, const char* format, const char* label) {
    // An empty unit id ends here with no request, and so with no retry either.
    if (unit.empty()) return;
    DestroyAd(slot);
    engine::Ref<AdsManager> self(this);
    // Points at the hub's own slot, so it is valid exactly as long as the hub. The handler must
    // therefore check self before it touches target.
    std::unique_ptr<services::IFullScreenAd>* target = &slot;
    MobileAds().Load(kind, unit, services::AdRequest{},
                     [self, target, retryOperation, configuredId, format, label](
                         std::unique_ptr<services::IFullScreenAd> ad, std::optional<services::AdError> error) {
                         AdsManager* hub = self.get();
                         if (hub == nullptr) return;
                         // An answer without an ad counts as a failure even if it carries no
                         // error.
                         if (error || !ad) {
                             // Retried without limit, in game time.
                             hub->Invoke(retryOperation, kAdmobRetryDelay);
                             return;
                         }
                         // A later answer than the one kept replaces it.
                         hub->DestroyAd(*target);
                         *target = std::move(ad);
                         hub->SubscribeAdmobFullScreenEvents(**target, retryOperation, configuredId, format, label);
                     });
}

void AdsManager::SubscribeAdmobFullScreenEvents(services::IFullScreenAd& ad, const std::string& reloadOperation,
                                                const std::string& configuredId, const char* format,
                                                const char* label) {
    ad.events.paid.Add(this, [&ad, configuredId, format, label](const services::AdValue& value) {
        ReportAdmobImpression(value, ad.GetResponseInfo(), configuredId, format, label);
    });
    ad.events.clicked.Add(this, [&ad, configuredId, label] {
        OppenApp_Not_Shown = true;
        ReportAdmobClick(ad.GetResponseInfo(), configuredId, label);
    });
    // A full-screen ad can take the focus from the game; marking it here stops the return from
    // being followed by an app-open ad.
    ad.events.opened.Add(this, [] { OppenApp_Not_Shown = true; });
    // The closed ad stays in its slot until the reload runs; the loader then destroys it and asks
    // for the next.
    ad.events.closed.Add(this, [this, reloadOperation] { Invoke(reloadOperation, kAdmobRetryDelay); });
}

void AdsManager::LoadAdmobAppOpenAd() {
    // An ad that can still be shown is kept. One that has expired or been used fails
    // IsAppOpenAdAvailable and is replaced by the load below.
    if (!adMobMediation.isAdMobAppOpenShowing || !isAdmobInitialized || IsAppOpenAdAvailable() || IsRemoveAds()) return;
    const std::string& unit = adMobMediation.AppOpenUnit();
    if (unit.empty()) return;
    DestroyAd(appOpenAd);
    engine::Ref<AdsManager> self(this);
    MobileAds().Load(FullScreenAdKind::AppOpen, unit, services::AdRequest{},
                     [self](std::unique_ptr<services::IFullScreenAd> ad, std::optional<services::AdError> error) {
                         if (AdsManager* hub = self.get()) hub->OnAdmobAppOpenLoaded(std::move(ad), error);
                     });
}

void AdsManager::OnAdmobAppOpenLoaded(std::unique_ptr<services::IFullScreenAd> ad,
                                      const std::optional<services::AdError>& error) {
    // A failed app-open load is not retried: the next return or close asks again.
    if (error || !ad) return;
    DestroyAd(appOpenAd);
    appOpenAd = std::move(ad);
    // Counted from the moment of loading. The comparison in IsAppOpenAdAvailable is strict, so at
    // exactly this time the ad already counts as expired.
    appOpenExpireTime = engine::Clock::Now() + kAppOpenTimeout;
    SubscribeAdmobAppOpenEvents(*appOpenAd);
    // The first ad loaded is shown without waiting for a focus change. Clearing firstOpen also
    // lets OnFocusChanged begin to act.
    if (firstOpen) {
        firstOpen = false;
        ShowAdmobAppOpenAd();
    }
}

void AdsManager::SubscribeAdmobAppOpenEvents(services::IFullScreenAd& ad) {
    ad.events.closed.Add(this, [this] { LoadAdmobAppOpenAd(); });
    ad.events.clicked.Add(
        this, [this, &ad] { ReportAdmobClick(ad.GetResponseInfo(), adMobMediation.AdMobAppOpen, kAppOpenLabel); });
    ad.events.paid.Add(this, [this, &ad](const services::AdValue& value) {
        ReportAdmobImpression(value, ad.GetResponseInfo(), adMobMediation.AdMobAppOpen, "AppOpen", kAppOpenLabel);
    });
}

bool AdsManager::IsAppOpenAdAvailable() const {
    return appOpenAd && appOpenAd->CanShowAd() && engine::Clock::Now() < appOpenExpireTime;
}

// Shows a usable ad, or else requests one for a later return to the game; nothing appears for the
// current one unless that load turns out to be the first.
void AdsManager::ShowAdmobAppOpenAd() {
    if (!isAdmobInitialized || IsRemoveAds()) return;
    if (IsAppOpenAdAvailable())
        appOpenAd->Show();
    else
        LoadAdmobAppOpenAd();
}

void AdsManager::DestroyInterstitialAd() { DestroyAd(AdmobinterstitialAd); }
void AdsManager::DestroyRewardedInterstitialAd() { DestroyAd(AdmorewardedInterstitialAd); }
void AdsManager::DestroyAdmobRewardedAd() { DestroyAd(AdmobRewardedAd); }
void AdsManager::DestroyAppOpenAd() { DestroyAd(appOpenAd); }

// Moving the pointer out leaves the slot null, so callers can test the slot to see whether an ad
// is there. An empty slot is accepted and ignored.
void AdsManager::DestroyAd(std::unique_ptr<services::IFullScreenAd>& ad) {
    if (!ad) return;
    ad->Destroy();
    // Freed after the frame: the ad may be the one whose event is running.
    retiredAds_.push_back(std::move(ad));
}

void AdsManager::DestroyView(std::unique_ptr<services::IBannerView>& view) {
    if (!view) return;
    view->Destroy();
    // Set aside for the same reason as the ads: a view's own handler may be what led here.
    retiredViews_.push_back(std::move(view));
}

// ---- Secondary shows ----

void AdsManager::ShowAdMobInterstitialAd() {
    if (IsRemoveAds() || !adMobMediation.isAdMobInterstitialShowing) return;
    StartRoutine(ShowAdMobInterstitialRoutine());
}

engine::Routine AdsManager::ShowAdMobInterstitialRoutine() {
    if (IsRemoveAds()) co_return;
    // With no ad in the slot the routine asks for one and ends without raising the overlay, so the
    // player sees no empty cover.
    if (!AdmobinterstitialAd) {
        LoadAdmobInterstitialAds();
        co_return;
    }
    if (AdmobinterstitialAd->CanShowAd()) {
        SetOverlayActive(true);
        co_await engine::Wait::RealSeconds(kOverlayLead);
        // Tested again because the ad may have been destroyed during the wait, which leaves the
        // slot null.
        if (AdmobinterstitialAd) AdmobinterstitialAd->Show();
    } else {
        LoadAdmobInterstitialAds();
    }
    co_await engine::Wait::RealSeconds(kOverlayTail);
    SetOverlayActive(false);
}

void AdsManager::ShowAdmobRewardedInterstitialAd(RewardUserDelegate delegateCall) {
    if (!adMobMediation.isAdMobRewardedinterstitialShowing) return;
    StartRoutine(ShowAdmobRewardedRoutine(FullScreenAdKind::RewardedInterstitial, std::move(delegateCall)));
}

void AdsManager::ShowAdmobRewardedAd(RewardUserDelegate delegateCall) {
    if (!adMobMediation.isAdMobRewardedShowing) return;
    StartRoutine(ShowAdmobRewardedRoutine(FullScreenAdKind::Rewarded, std::move(delegateCall)));
}

// Runs both rewarded formats, which differ here in their slot and loader. Without a showable ad it
// requests one, and delegateCall ends unpaid with the routine.
engine::Routine AdsManager::ShowAdmobRewardedRoutine(FullScreenAdKind kind, RewardUserDelegate delegateCall) {
    const bool interstitial = kind == FullScreenAdKind::RewardedInterstitial;
    // A reference to the hub's slot, not to the ad in it, so after the wait it shows the current
    // state: a replaced ad, or null if it was destroyed.
    std::unique_ptr<services::IFullScreenAd>& ad = interstitial ? AdmorewardedInterstitialAd : AdmobRewardedAd;
    if (ad && ad->CanShowAd()) {
        SetOverlayActive(true);
        co_await engine::Wait::RealSeconds(kOverlayLead);
        // The reward runs once: it leaves its holder before it is invoked.
        auto held = std::make_shared<RewardUserDelegate>(std::move(delegateCall));
        // The handler holds the callback through a shared pointer, so copies of the handler share
        // one holder and a repeated reward event finds it empty.
        if (ad)
            ad->Show([held](const services::RewardItem&) {
                RewardUserDelegate reward = std::move(*held);
                *held = nullptr;
                if (reward) reward();
            });
    } else if (interstitial) {
        LoadAdmobRewardedInterstitialAd();
    } else {
        LoadAdmobRewardedAd();
    }
    co_await engine::Wait::RealSeconds(kOverlayTail);
    SetOverlayActive(false);
    co_await engine::Wait::NextFrame();
}

// ---- The app-open ad on regained focus ----

void AdsManager::OnFocusChanged(bool hasFocus) {
    if (!hasFocus || destroyedOnWake_ || firstOpen) return;
    // Uses up the mark left by another ad. After a banner click, the first return clears it and
    // shows nothing; the second goes on to the spacing check.
    if (OppenApp_Not_Shown) {
        OppenApp_Not_Shown = false;
        return;
    }
    // Called before the switch is tested, so the time is recorded even when app-open ads are off.
    const bool passed = PassAppOpenSpacing();
    if (passed && adMobMediation.isAdMobAppOpenShowing) ShowAdmobAppOpenAd();
}

bool AdsManager::PassAppOpenSpacing() {
    const auto now = engine::Clock::UtcNow();
    // Exactly kAppOpenSpacing is still too early, and a refusal leaves the stored time alone, so
    // frequent returns do not push the next ad back. Were the spacing 30 s with a pass at second
    // 0, a return at 30 would be refused and one at 31 would pass and become the new start.
    if (TimeForAppOpenAds && now - *TimeForAppOpenAds <= kAppOpenSpacing) return false;
    TimeForAppOpenAds = now;
    return true;
}

// Puts the statics back to their starting values. A new static member needs a line here, or its
// value carries over into the next start in the same process.
void AdsManager::ResetStatics() {
    instance.reset();
    DropHeldReward();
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
