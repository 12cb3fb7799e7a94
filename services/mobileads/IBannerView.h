#pragma once

#include "engine/core/Event.h"
#include "services/mobileads/AdError.h"
#include "services/mobileads/AdEvents.h"
#include "services/mobileads/AdRequest.h"
#include "services/mobileads/ResponseInfo.h"

namespace services {

// A banner or medium-rectangle view of the secondary network. Its owner
// destroys it by releasing it (Destroy() takes it off the screen first).
class IBannerView {
public:
    virtual ~IBannerView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;

    engine::Event<> loaded;
    engine::Event<const AdError&> loadFailed;
    AdEvents events;
};

}  // namespace services
