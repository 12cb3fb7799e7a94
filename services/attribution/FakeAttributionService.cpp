/*
 * Stores what it is sent in plain vectors and a call log, and holds initialisation callbacks until
 * the test releases them. CompleteInit only posts those callbacks, so the main-thread queue must
 * still be drained before they run. No lock guards this state.
 */
#include "services/attribution/FakeAttributionService.h"

#include <utility>

#include "services/core/ServiceDelivery.h"
#include "services/core/ServiceError.h"

namespace services {

namespace {

const char* Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

FakeAttributionService::FakeAttributionService() = default;
FakeAttributionService::~FakeAttributionService() = default;

// Disarms before throwing, so one ThrowOnNext fails exactly one Track... call and the next
// succeeds.
void FakeAttributionService::ThrowIfArmed() {
    if (!throwOnNext_) return;
    std::string message = std::move(*throwOnNext_);
    throwOnNext_.reset();
    throw ServiceError(message);
}

void FakeAttributionService::PreInitialize(std::string_view appKey) {
    log_.Record("PreInitialize");
    appKeys_.emplace_back(appKey);
}

void FakeAttributionService::Initialize(std::string_view appKey, AttributionConfig config) {
    log_.Record(
        "Initialize",
        {std::string("debugMode=") + Flag(config.debugMode), std::string("logEnabled=") + Flag(config.logEnabled),
         std::string("gdprArea=") + Flag(config.gdprArea)});
    appKeys_.emplace_back(appKey);
    // The callback moves to the pending list, and the explicit null after it is needed because a
    // moved-from std::function has an unspecified value.
    pendingInits_.push_back(std::move(config.onInitCompleted));
    config.onInitCompleted = nullptr;
    lastConfig_ = std::move(config);
}

void FakeAttributionService::SetGdprArea(bool inArea) { log_.Record("SetGdprArea", {Flag(inArea)}); }

void FakeAttributionService::TrackAdImpression(const AdImpressionRecord& record) {
    // Recording comes before the possible throw: a failed call shows in the log but adds nothing
    // to Impressions().
    log_.Record("TrackAdImpression", {record.ad_id});
    ThrowIfArmed();
    impressions_.push_back(record);
}

void FakeAttributionService::TrackAdClick(const AdClickRecord& record) {
    log_.Record("TrackAdClick", {record.ad_id});
    ThrowIfArmed();
    clicks_.push_back(record);
}

void FakeAttributionService::TrackCustomEvent(std::string_view name, const AttributionProperties& attributes) {
    log_.Record("TrackCustomEvent", {std::string(name)});
    ThrowIfArmed();
    customEvents_.push_back(AttributionCustomEvent{std::string(name), attributes});
}

void FakeAttributionService::CompleteInit(int code) {
    std::vector<std::function<void(int)>> due;
    // Emptying the list first means each callback is answered once; an Initialize made after this
    // waits for the next CompleteInit.
    due.swap(pendingInits_);
    std::weak_ptr<int> alive = alive_;
    for (auto& done : due)
        ServiceDelivery::Post([alive, done = std::move(done), code] {
            if (!alive.expired() && done) done(code);
        });
}

}  // namespace services
