#pragma once

#include <string>

namespace services {

// Why the primary network could not load or display an ad.
struct MediationError {
    int code = 0;
    std::string message;
};

}  // namespace services
