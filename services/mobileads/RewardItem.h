#pragma once

#include <string>

namespace services {

// The reward a rewarded ad of the secondary network grants.
struct RewardItem {
    double amount = 0;
    std::string type;
};

}  // namespace services
