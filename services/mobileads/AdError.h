#pragma once

#include <string>

namespace services {

// An error the secondary ad network or its consent component reports.
struct AdError {
    int code = 0;
    std::string message;
};

}  // namespace services
