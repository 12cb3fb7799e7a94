#pragma once

#include <atomic>
#include <memory>

#include "services/analytics/IAnalyticsService.h"
#include "services/core/JsonLinesFile.h"

namespace services {

// The analytics service of the program when none is reachable. The dependency
// check reports available at the next frame, from a worker thread (which the
// main thread waits for, so a run stays repeatable). Each event is named in the
// log ("[Analytics]: event <name>") and written whole, parameters included, to
// "analytics.jsonl" in the data folder:
//     {"time":3.25,"event":"ad_impression","parameters":{"ad_platform":"AppLovin",...}}
// where "time" is real seconds since start-up.
class OfflineAnalyticsService : public IAnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    OfflineAnalyticsService();
    ~OfflineAnalyticsService() override;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetCollectionEnabled(bool enabled) override;
    void ReachDefaultApp() override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

    bool CollectionEnabled() const { return collectionEnabled_.load(); }
    const JsonLinesFile& file() const { return file_; }

private:
    JsonLinesFile file_{kFileName};
    std::atomic<bool> collectionEnabled_{false};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace services
