#pragma once

#include <string>

namespace services {

// What the primary network tells about one ad impression.
struct MediationAdInfo {
    std::string networkName;
    std::string adUnitId;
    std::string adFormat;
    double revenue = 0;  // US dollars
};

}  // namespace services
