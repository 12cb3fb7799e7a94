#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/core/currencies/CurrencyType.h"
#include "game/resources/Resource.h"

namespace Veltrane {

// Totals per kind of resource.
class ResourceDictionary : public std::map<CurrencyType, std::int32_t> {
public:
    ResourceDictionary() = default;
    // Each kind's entries summed (wrapping past the 32-bit range).
    explicit ResourceDictionary(const std::vector<Resource>& list);
};

}  // namespace Veltrane
