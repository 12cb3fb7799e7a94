#pragma once

#include <string>
#include <vector>

#include "services/analytics/AnalyticsParameter.h"

namespace services {

// An event as the analytics service received it: its name and its parameters
// in the order they were given.
struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

}  // namespace services
