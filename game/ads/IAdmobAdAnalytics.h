#pragma once

#include <optional>
#include <string_view>

#include "services/mobileads/AdValue.h"
#include "services/mobileads/AdapterResponseInfo.h"

// What the ad hub asks of the analytics reporter for the secondary network:
// one call per paid impression, with the format's configured unit id and its
// analytics format name. A missing adapter response is the reporter's error to
// catch and log.
class IAdmobAdAnalytics {
public:
    virtual ~IAdmobAdAnalytics() = default;
    virtual void FireBaseTrackAdmobAdImpression(const services::AdValue& adValue,
                                                const std::optional<services::AdapterResponseInfo>& adapterInfo,
                                                std::string_view adUnitId, std::string_view adFormat) = 0;
};
