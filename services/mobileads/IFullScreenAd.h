#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "services/mobileads/AdError.h"
#include "services/mobileads/AdEvents.h"
#include "services/mobileads/FullScreenAdKind.h"
#include "services/mobileads/ResponseInfo.h"
#include "services/mobileads/RewardItem.h"

namespace services {

// A loaded full-screen ad of the secondary network (interstitial, rewarded
// interstitial, rewarded or app-open). It can be shown once.
class IFullScreenAd {
public:
    using RewardCallback = std::function<void(const RewardItem&)>;

    virtual ~IFullScreenAd() = default;

    virtual FullScreenAdKind Kind() const = 0;
    virtual bool CanShowAd() const = 0;
    // The rewarded kinds call `onReward` (posted) when the reward is granted.
    virtual void Show(RewardCallback onReward = {}) = 0;
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;

    AdEvents events;
    engine::Event<const AdError&> failedToShow;
};

}  // namespace services
