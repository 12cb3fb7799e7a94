#pragma once

#include <functional>

namespace services {

// How the attribution service is initialised. `onInitCompleted` receives the
// service's result code (0 for success) on the main thread, later.
struct AttributionConfig {
    bool debugMode = false;
    bool logEnabled = false;
    bool gdprArea = false;
    std::function<void(int code)> onInitCompleted;
};

}  // namespace services
