#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ads/AdMobMediation.h"
#include "services/mediation/FullScreenFormat.h"
#include "services/mediation/MediationAdInfo.h"
#include "services/mediation/MediationConfiguration.h"
#include "services/mediation/MediationError.h"
#include "services/mediation/MediationReward.h"
#include "services/mediation/ViewPosition.h"
#include "services/mobileads/AdError.h"
#include "services/mobileads/AdValue.h"
#include "services/mobileads/AdapterStatus.h"
#include "services/mobileads/IBannerView.h"
#include "services/mobileads/IConsentForm.h"
#include "services/mobileads/IFullScreenAd.h"

namespace services {
class IMediationAdNetwork;
class IMobileAdsNetwork;
}  // namespace services

// The game's one ad hub: it starts the ad networks, keeps ads of every format
// loaded, shows them on request and pays rewards through a callback. This is
// It drives two networks: the primary one (a mediation service) and the
// secondary one (a mobile-ads service with a consent component), started 2 s
// of game time after the first. Every operation returns at once; what it
// causes comes later through the networks' callbacks, on the main thread.
class AdsManager : public engine::Component {
public:
    // A caller's reward: invoked once, after a rewarded interstitial closes or
    // when a rewarded video grants its reward; never when no ad was ready.
    using RewardUserDelegate = std::function<void()>;

    // ---- Shared by every copy ----
    static engine::Ref<AdsManager> instance;
    static RewardUserDelegate NotifyReward;
    static bool RewardedInterstitial;
    static bool IsDisplayInterstitial;
    static bool RewardVideoads;
    static bool OppenApp_Not_Shown;
    static bool firstOpen;
    // Stamp of the app-open spacing rule; empty means never.
    static std::optional<std::chrono::system_clock::time_point> TimeForAppOpenAds;

    // ---- Settings (scene data; the key and unit ids come from the settings file) ----
    std::vector<std::string> TestDevices;
    bool isTestMode = false;
    bool isShowBanner = false;
    bool isShowBanner2 = false;
    services::ViewPosition _BannerPosition = services::ViewPosition::TopCenter;
    services::ViewPosition _BannerPosition2 = services::ViewPosition::TopCenter;
    services::ViewPosition _MRecPosition = services::ViewPosition::BottomLeft;
    std::string MaxSdkKey;
    std::string ApplovinBannerId;
    std::string ApplovinBannerId2;
    std::string ApplovinMRecId;
    std::string ApplovinInterstitialId;
    std::string ApplovinRewardedinterstitialId;
    std::string ApplovinRewarded;
    std::string ApplovinAppOpen;
    bool IsRewardVideoShow = false;
    bool IsShowLoading = false;
    // The secondary network's settings.
    AdMobMediation adMobMediation;
    // The overlay shown while an ad is about to appear; may be absent.
    engine::Ref<engine::GameObject> AdsLoading;

    // ---- State ----
    bool isInterstitialLoading = false;
    bool isRewardedInterstitialLoading = false;
    bool isRewardedVideoLoading = false;
    bool isMRecShowing = false;

    // ---- Secondary network state ----
    bool isAdmobInitialized = false;
    std::unique_ptr<services::IFullScreenAd> appOpenAd;
    std::unique_ptr<services::IBannerView> AdmobbannerView1;
    std::unique_ptr<services::IBannerView> AdmobbannerView2;
    std::unique_ptr<services::IBannerView> AdmobbannerViewMediumRectangle;
    std::unique_ptr<services::IFullScreenAd> AdmobinterstitialAd;
    std::unique_ptr<services::IFullScreenAd> AdmorewardedInterstitialAd;
    std::unique_ptr<services::IFullScreenAd> AdmobRewardedAd;
    std::shared_ptr<services::IConsentForm> consentForm;
    // How long a loaded app-open ad may be shown.
    static constexpr std::chrono::hours kAppOpenTimeout{4};
    // When the loaded app-open ad expires (local time).
    std::chrono::system_clock::time_point appOpenExpireTime{};

    static constexpr int kTargetFrameRate = 60;
    static constexpr float kSecondaryStartDelay = 2.0f;  // game time
    static constexpr float kLoadWait = 1.5f;  // real time, after each load of the loop
    static constexpr float kIdleWait = 2.0f;  // real time, after a pass whose last step loads nothing
    static constexpr float kOverlayLead = 2.0f;  // real time, overlay before the show
    static constexpr float kOverlayTail = 1.0f;  // real time, overlay after the show
    static constexpr float kBannerWidth = 300.0f;
    static constexpr float kAdmobRetryDelay = 1.0f;  // game time, after a failed load or a close
    static constexpr float kAdmobBannerShowDelay = 1.0f;  // game time, after a banner loaded
    static constexpr std::chrono::seconds kAppOpenSpacing{10};  // wall clock, between returns

    // ---- Shows ----
    // True when an interstitial is on its way to the screen (shown now, or
    // after the loading overlay).
    bool ShowInterstitial();
    void ShowRewardedInterstitial(RewardUserDelegate _delegate);
    void ShowRewardedVideo(RewardUserDelegate _delegate);
    void ShowAppOpen();

    bool IsInterstitialAdReady() const;
    bool IsRewardedInterstitialAdReady() const;
    bool IsRewardedAdReady() const;
    bool IsMediumBannerReady() const { return isMRecShowing; }
    // True without a live remote holder, while its `adkey` is false, or while
    // the stored "RemoveAds" is 1. Gates the forced formats only.
    static bool IsRemoveAds();

    // ---- Banners and the medium rectangle ----
    void ShowSmallBanner();
    void HideSmallBanner();
    void ResetBannerPos(services::ViewPosition pos);
    void ResetBanner2Pos(services::ViewPosition pos);
    void ShowMediumBanner();
    void HideMediumBanner();
    void ResetMediumBannerPos(services::ViewPosition pos);

    // ---- Loads ----
    void LoadInterstitial();
    void LoadRewardedInterstitial();
    void LoadRewardedVideo();
    void LoadAppOpen();

    // ---- The secondary network ----
    // Its start, 2 s of game time after the first frame: the consent update,
    // the consent form when one is required, then initialisation.
    void AdmobSdkInitializing();
    void ShowAdMobInterstitialAd();
    void ShowAdmobRewardedInterstitialAd(RewardUserDelegate delegateCall);
    void ShowAdmobRewardedAd(RewardUserDelegate delegateCall);
    void ShowAdmobBanner_1();
    void ShowAdmobBanner_2();
    void HideAdmobBannerAd();
    void DestroyBanner();
    void ShowAdmobMRecAd();
    void HideAdmobMRecAd();
    void DestroyMediumRectangleAd();
    void DestroyInterstitialAd();
    void DestroyRewardedInterstitialAd();
    void DestroyAdmobRewardedAd();
    void DestroyAppOpenAd();
    void LoadAdmobBannerads_1();
    void LoadAdmobBannerads_2();
    void LoadAdmobMRecAd();
    void LoadAdmobInterstitialAds();
    void LoadAdmobRewardedInterstitialAd();
    void LoadAdmobRewardedAd();
    void LoadAdmobAppOpenAd();
    // A loaded app-open ad that the network can show and that has not expired.
    bool IsAppOpenAdAvailable() const;
    void ShowAdmobAppOpenAd();
    void Mediation_Adapter_Consent(std::string_view AdapterClassname);
    void DebugLog(std::string_view Name) const;

    // Puts every shared field back to its start-of-run value (tests, and a
    // second boot in one process).
    static void ResetStatics();

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateFrame() override;
    void OnFocusChanged(bool hasFocus) override;

private:
    enum class Pick { None, Interstitial, RewardedInterstitial };

    void StartPrimaryNetwork();
    void OnSdkInitialized(const services::MediationConfiguration& configuration);
    void SubscribeBannerCallbacks();
    void CreateBanners();
    void CreateBanner(const std::string& unit, services::ViewPosition position);
    void SubscribeMRecCallbacks();
    void CreateMRec();
    void SubscribeInterstitialCallbacks();
    void SubscribeRewardedCallbacks();
    void SubscribeAppOpenCallbacks();

    engine::Routine CheckAdsLoadingRoutine();
    engine::Routine Show_Interstitial();
    engine::Routine RewardedShow_Interstitial(RewardUserDelegate _delegate);
    Pick PickForInterstitial() const;
    Pick PickForRewardedInterstitial() const;
    bool ShowPickedForInterstitial(Pick pick);
    void ShowPickedForRewardedInterstitial(Pick pick, RewardUserDelegate _delegate);
    void SetOverlayActive(bool active);
    void ShowUnit(services::FullScreenFormat format, const std::string& unit);

    // Interstitial units (both share these).
    void OnInterstitialLoaded(const std::string& unit, const services::MediationAdInfo& info);
    void OnInterstitialLoadFailed(const std::string& unit, const services::MediationError& error);
    void OnInterstitialDisplayFailed(const std::string& unit, const services::MediationError& error,
                                     const services::MediationAdInfo& info);
    void OnInterstitialHidden(const std::string& unit, const services::MediationAdInfo& info);
    // Rewarded video.
    void OnRewardedDisplayFailed(const std::string& unit, const services::MediationError& error,
                                 const services::MediationAdInfo& info);
    void OnRewardedHidden(const std::string& unit, const services::MediationAdInfo& info);
    void OnRewardedReceived(const std::string& unit, const services::MediationReward& reward,
                            const services::MediationAdInfo& info);

    // Empties the held reward and returns it: a reward runs only after it has
    // left its field, so that one which starts another rewarded show keeps
    // the new callback.
    static RewardUserDelegate TakeHeldReward();
    static void HoldReward(RewardUserDelegate reward, const std::string& unit);
    static void DropHeldReward();
    // Whether the rewarded show that holds the reward plays `unit` and is still on screen.
    static bool HeldRewardShowingOn(const std::string& unit);
    // The flags of interstitial shows after one of them ended: only a rewarded
    // show still on screen keeps its own.
    void KeepFlagsOfOpenRewardedShow();

    // ---- Secondary network ----
    enum class BannerSlot { First, Second };
    services::IMobileAdsNetwork& MobileAds();
    void OnConsentInfoUpdated(const std::optional<services::AdError>& error);
    void OnConsentFormLoaded(std::shared_ptr<services::IConsentForm> form,
                             const std::optional<services::AdError>& error);
    void InitializeAdmob();
    void OnAdmobInitialized(const std::vector<services::AdapterStatus>& adapters);
    void LoadAdmobFormats();
    void LoadAdmobBanner(BannerSlot slot);
    void SubscribeAdmobBannerEvents(BannerSlot slot, services::IBannerView& view);
    void SubscribeAdmobMRecEvents(services::IBannerView& view);
    void SubscribeAdmobFullScreenEvents(services::IFullScreenAd& ad, const std::string& reloadOperation,
                                        const std::string& configuredId, const char* format, const char* label);
    void SubscribeAdmobAppOpenEvents(services::IFullScreenAd& ad);
    // Loads `kind` into `slot` (destroying the ad it holds); a failed load
    // calls `retryOperation` again after the retry delay.
    void LoadAdmobFullScreen(services::FullScreenAdKind kind, const std::string& unit,
                             std::unique_ptr<services::IFullScreenAd>& slot, const std::string& retryOperation,
                             const std::string& configuredId, const char* format, const char* label);
    void OnAdmobAppOpenLoaded(std::unique_ptr<services::IFullScreenAd> ad,
                              const std::optional<services::AdError>& error);
    engine::Routine ShowAdMobInterstitialRoutine();
    engine::Routine ShowAdmobRewardedRoutine(services::FullScreenAdKind kind, RewardUserDelegate delegateCall);
    // The spacing rule of the app-open ad on regained focus: passes (and
    // stamps the time) when more than the spacing has passed since the last
    // pass, or when nothing has passed it yet.
    static bool PassAppOpenSpacing();
    void DestroyAd(std::unique_ptr<services::IFullScreenAd>& ad);
    void DestroyView(std::unique_ptr<services::IBannerView>& view);

    // The unit of the rewarded show that holds NotifyReward, and whether its
    // ad is still on screen: the reward is paid only by that ad's own end,
    // and another show may drop it only once that ad has gone.
    static std::string heldRewardUnit_;
    static bool heldRewardShowing_;

    std::shared_ptr<services::IMediationAdNetwork> network_;
    std::shared_ptr<services::IMobileAdsNetwork> mobileAds_;
    // Ads and views destroyed this frame, freed late in it (one of them may be
    // the one whose event is running when it is destroyed).
    std::vector<std::unique_ptr<services::IFullScreenAd>> retiredAds_;
    std::vector<std::unique_ptr<services::IBannerView>> retiredViews_;
    bool destroyedOnWake_ = false;
    bool appOpenSubscribed_ = false;
};
