#pragma once

#include <string>

namespace services {

// Which ad source (adapter) of the secondary network filled an ad. A loaded ad
// may come without one: reporters take it as std::optional and treat a missing
// one as an error of the service.
struct AdapterResponseInfo {
    std::string adSourceName;
};

}  // namespace services
