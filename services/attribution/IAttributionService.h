#pragma once

#include <string_view>

#include "services/attribution/AdClickRecord.h"
#include "services/attribution/AdImpressionRecord.h"
#include "services/attribution/AttributionConfig.h"
#include "services/attribution/AttributionProperties.h"

namespace services {

// The attribution service: where installs come from, and which ads were seen
// and clicked. The app key identifies the game to the service; it is a
// setting, and no stand-in logs or writes it.
//
// The initialisation result is posted to the main-thread queue, never given
// inside Initialize.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual void PreInitialize(std::string_view appKey) = 0;
    virtual void Initialize(std::string_view appKey, AttributionConfig config) = 0;
    // Marks the user as in (or out of) the GDPR area.
    virtual void SetGdprArea(bool inArea) = 0;

    // All three may throw ServiceError.
    virtual void TrackAdImpression(const AdImpressionRecord& record) = 0;
    virtual void TrackAdClick(const AdClickRecord& record) = 0;
    virtual void TrackCustomEvent(std::string_view name, const AttributionProperties& attributes) = 0;
};

}  // namespace services
