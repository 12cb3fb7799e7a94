#pragma once

#include <string>
#include <variant>

namespace services {

// One named value of an analytics event: a text or a number.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

}  // namespace services
