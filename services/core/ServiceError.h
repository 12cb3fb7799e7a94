#pragma once

#include <stdexcept>

namespace services {

// What a stand-in throws where the real service would raise an error. Callers
// catch std::exception and log their own prefix followed by what().
struct ServiceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace services
