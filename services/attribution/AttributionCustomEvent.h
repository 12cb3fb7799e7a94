#pragma once

#include <string>

#include "services/attribution/AttributionProperties.h"

namespace services {

// A custom event as the attribution service received it.
struct AttributionCustomEvent {
    std::string name;
    AttributionProperties attributes;

    friend bool operator==(const AttributionCustomEvent&, const AttributionCustomEvent&) = default;
};

}  // namespace services
