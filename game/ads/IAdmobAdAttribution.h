#pragma once

#include <optional>
#include <string_view>

#include "services/mobileads/AdValue.h"
#include "services/mobileads/AdapterResponseInfo.h"

// What the ad hub asks of the attribution reporter for the secondary network:
// paid impressions and clicks with the format's configured unit id and label.
class IAdmobAdAttribution {
public:
    virtual ~IAdmobAdAttribution() = default;
    virtual void TrackAdmobImpression(const services::AdValue& adValue,
                                      const std::optional<services::AdapterResponseInfo>& adapterInfo,
                                      std::string_view adUnitId, std::string_view adtype) = 0;
    virtual void TrackAdmobClick(const std::optional<services::AdapterResponseInfo>& adapterInfo,
                                 std::string_view adUnitId, std::string_view adtype) = 0;
};
