#pragma once

#include <optional>
#include <string>

#include "services/attribution/AttributionProperties.h"

namespace services {

// One ad click as the attribution service takes it.
struct AdClickRecord {
    std::string ad_platform;
    int ad_type = 0;
    std::string ad_id;
    std::string mediation_platform;
    std::optional<AttributionProperties> customProperties;

    friend bool operator==(const AdClickRecord&, const AdClickRecord&) = default;
};

}  // namespace services
