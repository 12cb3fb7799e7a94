#pragma once

#include <optional>
#include <string>

#include "services/attribution/AttributionProperties.h"

namespace services {

// One paid ad impression as the attribution service takes it.
struct AdImpressionRecord {
    std::string ad_platform;
    std::string mediation_platform;
    std::optional<std::string> ad_appid;
    std::string ad_id;
    int ad_type = 0;
    double ad_ecpm = 0;
    std::string currency_type;
    bool is_rendered = false;
    std::optional<AttributionProperties> customProperties;

    friend bool operator==(const AdImpressionRecord&, const AdImpressionRecord&) = default;
};

}  // namespace services
