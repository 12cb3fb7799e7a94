#pragma once

#include "services/remoteconfig/ConfigOrigin.h"

namespace services {

// What a completed fetch tells its subscribers.
struct ConfigResponse {
    ConfigOrigin requestOrigin = ConfigOrigin::Default;
};

}  // namespace services
