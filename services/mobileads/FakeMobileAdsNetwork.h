#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/mobileads/FakeAdRegistry.h"
#include "services/mobileads/FakeBannerView.h"
#include "services/mobileads/FakeConsentForm.h"
#include "services/mobileads/FakeFullScreenAd.h"
#include "services/mobileads/IMobileAdsNetwork.h"

namespace services {

// The secondary network and its consent component as tests script them.
// Every call is recorded in order (log()); every answer a verb gives is
// posted, so it arrives at the next frame (or ServiceDelivery::DeliverPending).
//
// The consent update, the form load, initialisation and full-screen loads wait
// for their verb unless a load policy answers them by themselves. Ads and
// banner views the game holds are reached through HeldAd and View.
class FakeMobileAdsNetwork : public IMobileAdsNetwork, public IConsentMessaging {
public:
    enum class LoadPolicy { Manual, Succeed, Fail };

    static constexpr int kScreenWidth = 1080;

    FakeMobileAdsNetwork();
    ~FakeMobileAdsNetwork() override;

    // ---- IMobileAdsNetwork ----
    IConsentMessaging& Consent() override { return *this; }
    void Initialize(InitializeCallback done) override;
    void SetRaiseAdEventsOnMainThread(bool onMainThread) override;
    AdSize StandardBanner() const override { return {AdSize::Kind::Standard, 320, 50}; }
    AdSize MediumRectangle() const override { return {AdSize::Kind::MediumRectangle, 300, 250}; }
    AdSize AdaptiveFullWidth() const override { return {AdSize::Kind::AdaptiveFullWidth, kScreenWidth, 50}; }
    std::unique_ptr<IBannerView> CreateBannerView(std::string_view unit, AdSize size, AdPosition position) override;
    void Load(FullScreenAdKind kind, std::string_view unit, const AdRequest& request, LoadCallback done) override;

    // ---- IConsentMessaging ----
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, UpdateCallback done) override;
    ConsentStatus GetConsentStatus() const override { return status_; }
    std::optional<ConsentGeography> AnsweredGeography() const override { return geography_; }
    void LoadConsentForm(FormCallback done) override;

    // ---- Script verbs: consent ----
    void SetConsentStatus(ConsentStatus status) { status_ = status; }
    // Answers the pending update; the status reads `statusAfter` and the
    // geography `geography` from then on, and consentInfoUpdated is raised.
    void CompleteConsentUpdate(std::optional<AdError> error, ConsentStatus statusAfter,
                               ConsentGeography geography = ConsentGeography::Unknown);
    // Answers the pending form load: a form, or none with `error`. The status
    // reads `statusAfter` from then on, when given.
    void CompleteFormLoad(std::optional<AdError> error = std::nullopt,
                          std::optional<ConsentStatus> statusAfter = std::nullopt);
    // The last form handed out (the game holds it), or nothing.
    FakeConsentForm* Form() const { return form_.get(); }
    // The tag of the last update request.
    std::optional<bool> LastUnderAgeTag() const { return lastUnderAgeTag_; }

    // ---- Script verbs: initialisation and loads ----
    void CompleteInitialize(std::vector<AdapterStatus> adapters);
    // Answers the oldest pending load of `kind` with an ad served by `adapter`
    // (none: the ad comes without its adapter's response).
    void SucceedLoad(FullScreenAdKind kind,
                     std::optional<AdapterResponseInfo> adapter = AdapterResponseInfo{"FakeSource"});
    void FailLoad(FullScreenAdKind kind, AdError error = {3, "no fill"});
    int PendingLoads(FullScreenAdKind kind) const;
    void SetLoadPolicy(FullScreenAdKind kind, LoadPolicy policy) { policies_[kind] = policy; }
    void SetBannerLoadPolicy(FakeBannerView::LoadPolicy policy) { bannerPolicy_ = policy; }

    // The newest ad of `kind` that is still alive and not destroyed.
    FakeFullScreenAd* HeldAd(FullScreenAdKind kind) const;
    // The newest live view of `unit`.
    FakeBannerView* View(std::string_view unit) const;
    int LiveViews() const;

    const CallLog& log() const { return registry_->log; }
    int CountOf(std::string_view op) const { return registry_->log.CountOf(op); }
    bool raisesOnMainThread() const { return raiseOnMainThread_; }

private:
    struct PendingLoad {
        FullScreenAdKind kind;
        std::string unit;
        LoadCallback done;
    };

    void Answer(PendingLoad load, std::optional<AdapterResponseInfo> adapter, std::optional<AdError> error);
    std::optional<PendingLoad> TakePending(FullScreenAdKind kind);

    std::shared_ptr<FakeAdRegistry> registry_ = std::make_shared<FakeAdRegistry>();
    ConsentStatus status_ = ConsentStatus::Unknown;
    std::optional<ConsentGeography> geography_;
    UpdateCallback pendingUpdate_;
    FormCallback pendingForm_;
    std::shared_ptr<FakeConsentForm> form_;
    std::optional<bool> lastUnderAgeTag_;
    InitializeCallback pendingInitialize_;
    bool raiseOnMainThread_ = false;
    std::deque<PendingLoad> pendingLoads_;
    std::map<FullScreenAdKind, LoadPolicy> policies_;
    FakeBannerView::LoadPolicy bannerPolicy_ = FakeBannerView::LoadPolicy::Manual;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace services
