#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "services/mobileads/AdError.h"
#include "services/mobileads/AdPosition.h"
#include "services/mobileads/AdRequest.h"
#include "services/mobileads/AdSize.h"
#include "services/mobileads/AdapterStatus.h"
#include "services/mobileads/FullScreenAdKind.h"
#include "services/mobileads/IBannerView.h"
#include "services/mobileads/IConsentMessaging.h"
#include "services/mobileads/IFullScreenAd.h"

namespace services {

// The secondary ad network: a mobile-ads service with its consent component,
// banner views made by the caller and full-screen ads handed over on load.
//
// Calls return at once; every answer (initialised, loaded, an ad's events, a
// reward) is posted to the engine's main-thread queue, never given inside the
// call that caused it.
class IMobileAdsNetwork {
public:
    using InitializeCallback = std::function<void(const std::vector<AdapterStatus>&)>;
    // An ad, or no ad and the error.
    using LoadCallback = std::function<void(std::unique_ptr<IFullScreenAd>, std::optional<AdError>)>;

    virtual ~IMobileAdsNetwork() = default;

    virtual IConsentMessaging& Consent() = 0;

    virtual void Initialize(InitializeCallback done) = 0;
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;

    virtual AdSize StandardBanner() const = 0;
    virtual AdSize MediumRectangle() const = 0;
    // Adaptive to the current orientation, for the full screen width.
    virtual AdSize AdaptiveFullWidth() const = 0;

    virtual std::unique_ptr<IBannerView> CreateBannerView(std::string_view unit, AdSize size, AdPosition position) = 0;
    virtual void Load(FullScreenAdKind kind, std::string_view unit, const AdRequest& request, LoadCallback done) = 0;
};

}  // namespace services
