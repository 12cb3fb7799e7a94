#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "services/analytics/AnalyticsParameter.h"
#include "services/analytics/DependencyStatus.h"

namespace services {

// The analytics service: named events, with or without parameters.
//
// Unlike the other services, the dependency check's completion runs on a
// worker thread of the service (never inside the call that started it, never
// on the main thread): a caller that needs the answer on the main thread posts
// it there itself. `SetCollectionEnabled` and `ReachDefaultApp` may be called
// from any thread; everything else from the main thread.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    // Checks (and where it can, fixes) what the service needs on the device.
    // Starting the check may throw ServiceError.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Thread-safe.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    // Touches the service's default application object, which brings it up.
    // Thread-safe.
    virtual void ReachDefaultApp() = 0;

    // Both may throw ServiceError.
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
};

}  // namespace services
