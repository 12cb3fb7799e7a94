#pragma once

#include <optional>
#include <string>

#include "services/mobileads/AdapterResponseInfo.h"

namespace services {

// What the secondary network says about how an ad was served. The adapter
// that served it may be unknown.
struct ResponseInfo {
    std::optional<AdapterResponseInfo> loadedAdapter;
    std::string text;
};

}  // namespace services
