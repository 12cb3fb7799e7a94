#pragma once

#include <string>

namespace services {

// The reward the primary network grants for a watched rewarded video.
struct MediationReward {
    std::string label;
    int amount = 0;
};

}  // namespace services
