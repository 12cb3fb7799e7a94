/*
 * Stands in for an ad network by answering every load with a no-fill error after kNoFillDelay, and
 * initialisation and consent requests through ServiceDelivery::Post. No callback runs inside the
 * call that passed it. Queued answers hold a weak reference to the alive_ token of the network or
 * banner view they belong to and are dropped once it is gone. Consent status and geography stay
 * unknown until the first update is delivered.
 */
#include "services/mobileads/OfflineMobileAdsNetwork.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "services/core/ServiceDelivery.h"

namespace services {

namespace {

// A banner view that never fills.
class OfflineBannerView : public IBannerView {
public:
    void LoadAd(const AdRequest&) override {
        std::weak_ptr<int> alive = alive_;
        ServiceDelivery::PostAfterRealSeconds(OfflineMobileAdsNetwork::kNoFillDelay, [this, alive] {
            // The token must be tested first: destroyed_ is read through this, which is valid only
            // while the view lives. A view destroyed within the half second stays silent.
            if (alive.expired() || destroyed_) return;
            loadFailed.Invoke(OfflineMobileAdsNetwork::NoFill());
        });
    }
    void Show() override {}
    void Hide() override {}
    void Destroy() override { destroyed_ = true; }
    ResponseInfo GetResponseInfo() const override { return {}; }

private:
    bool destroyed_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

OfflineMobileAdsNetwork::OfflineMobileAdsNetwork() = default;
OfflineMobileAdsNetwork::~OfflineMobileAdsNetwork() = default;

void OfflineMobileAdsNetwork::Initialize(InitializeCallback done) {
    // Only the first call is answered; the callback of a later one is dropped without being run.
    if (initializing_) return;
    initializing_ = true;
    std::weak_ptr<int> alive = alive_;
    ServiceDelivery::Post([alive, done = std::move(done)] {
        if (alive.expired() || !done) return;
        engine::Log::Info("Offline mobile ads: initialised; loads end without fill");
        done({AdapterStatus{kAdapterName, AdapterStatus::State::Ready}});
    });
}

AdSize OfflineMobileAdsNetwork::AdaptiveFullWidth() const {
    // The width is read on each call, so it follows the screen's current width.
    return {AdSize::Kind::AdaptiveFullWidth, engine::Screen::width(), 50};
}

std::unique_ptr<IBannerView> OfflineMobileAdsNetwork::CreateBannerView(std::string_view, AdSize, AdPosition) {
    return std::make_unique<OfflineBannerView>();
}

void OfflineMobileAdsNetwork::Load(FullScreenAdKind, std::string_view, const AdRequest&, LoadCallback done) {
    std::weak_ptr<int> alive = alive_;
    ServiceDelivery::PostAfterRealSeconds(kNoFillDelay, [alive, done = std::move(done)] {
        if (alive.expired() || !done) return;
        // NoFill is static, so this answer needs the token but not the network itself.
        done(nullptr, NoFill());
    });
}

void OfflineMobileAdsNetwork::RequestConsentInfoUpdate(const ConsentRequestParameters&, UpdateCallback done) {
    std::weak_ptr<int> alive = alive_;
    ServiceDelivery::Post([this, alive, done = std::move(done)] {
        if (alive.expired()) return;
        // Set ahead of the callback and the event, so both see the answered state.
        status_ = ConsentStatus::NotRequired;
        geography_ = ConsentGeography::Other;
        engine::Log::Info("Offline mobile ads: consent is not required");
        if (done) done(std::nullopt);
        // Checked again because the callback may have released the network, which owns the event
        // and geography_.
        if (!alive.expired()) consentInfoUpdated.Invoke(*geography_);
    });
}

void OfflineMobileAdsNetwork::LoadConsentForm(FormCallback done) {
    std::weak_ptr<int> alive = alive_;
    ServiceDelivery::Post([alive, done = std::move(done)] {
        if (alive.expired() || !done) return;
        done(nullptr, AdError{1, "offline: no consent form"});
    });
}

}  // namespace services
