#pragma once

#include <cstdint>
#include <string>

namespace services {

// What the secondary ad network paid for one impression.
struct AdValue {
    std::int64_t valueMicros = 0;  // millionths of the currency unit
    std::string currencyCode;
};

}  // namespace services
