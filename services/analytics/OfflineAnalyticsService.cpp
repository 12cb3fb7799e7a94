/*
 * Turns analytics calls into log lines and JSON lines in a file instead of sending them anywhere.
 * Both event calls end in the two-argument LogEvent, while the dependency check goes through the
 * main-thread queue and then a short-lived worker thread.
 */
#include "services/analytics/OfflineAnalyticsService.h"

#include <string>
#include <thread>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "services/core/ServiceDelivery.h"

namespace services {

namespace {

double RealNow() {
    engine::Engine* current = engine::Engine::TryCurrent();
    return current != nullptr ? current->clocks().realtimeSinceStartup : 0.0;
}

}  // namespace

OfflineAnalyticsService::OfflineAnalyticsService() = default;
OfflineAnalyticsService::~OfflineAnalyticsService() = default;

void OfflineAnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    std::weak_ptr<int> alive = alive_;
    // The weak pointer expires with the service, so a check still queued when the service is
    // destroyed is dropped without calling back.
    ServiceDelivery::Post([alive, done = std::move(done)] {
        if (alive.expired() || !done) return;
        engine::Log::Info("[Analytics]: dependencies checked: Available");
        // Capturing `done` by reference works only because the join below keeps this lambda alive
        // until the worker ends.
        std::thread worker([&done] { done(DependencyStatus::Available); });
        worker.join();
    });
}

void OfflineAnalyticsService::SetCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }

void OfflineAnalyticsService::ReachDefaultApp() {}

void OfflineAnalyticsService::LogEvent(std::string_view name) { LogEvent(name, {}); }

void OfflineAnalyticsService::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    // Parameters may carry unit ids, which stay out of the log.
    engine::Log::Info("[Analytics]: event " + std::string(name));
    nlohmann::ordered_json line;
    line["time"] = RealNow();
    line["event"] = std::string(name);
    // Starting from an object makes an event without parameters write {} rather than null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    line["parameters"] = std::move(values);
    file_.Append(line);
}

}  // namespace services
