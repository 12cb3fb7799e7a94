#pragma once

#include <memory>

#include "services/mobileads/IMobileAdsNetwork.h"

namespace services {

// The secondary network of the program when no ad service is reachable:
// consent is not required (the user is outside the area whose privacy rules
// ask for it), initialisation reports one ready adapter on the
// next frame, and every load (full-screen ads and banner views alike) ends
// without fill a short while later, so nothing is ever shown. It keeps the
// unit ids it is given to itself and never logs them.
class OfflineMobileAdsNetwork : public IMobileAdsNetwork, public IConsentMessaging {
public:
    static constexpr double kNoFillDelay = 0.5;  // seconds of real time
    static constexpr int kNoFillCode = 3;
    static constexpr const char* kAdapterName = "OfflineMobileAdsAdapter";

    OfflineMobileAdsNetwork();
    ~OfflineMobileAdsNetwork() override;

    IConsentMessaging& Consent() override { return *this; }
    void Initialize(InitializeCallback done) override;
    void SetRaiseAdEventsOnMainThread(bool) override {}
    AdSize StandardBanner() const override { return {AdSize::Kind::Standard, 320, 50}; }
    AdSize MediumRectangle() const override { return {AdSize::Kind::MediumRectangle, 300, 250}; }
    AdSize AdaptiveFullWidth() const override;
    std::unique_ptr<IBannerView> CreateBannerView(std::string_view unit, AdSize size, AdPosition position) override;
    void Load(FullScreenAdKind kind, std::string_view unit, const AdRequest& request, LoadCallback done) override;

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, UpdateCallback done) override;
    ConsentStatus GetConsentStatus() const override { return status_; }
    std::optional<ConsentGeography> AnsweredGeography() const override { return geography_; }
    void LoadConsentForm(FormCallback done) override;

    static AdError NoFill() { return {kNoFillCode, "offline: no fill"}; }

private:
    ConsentStatus status_ = ConsentStatus::Unknown;
    std::optional<ConsentGeography> geography_;
    bool initializing_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace services
