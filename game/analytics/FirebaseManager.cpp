/*
 * Reports named events and paid ad impressions to the analytics service. The instance that wins
 * the claim starts a dependency check on its first frame, and the answer lands in a shared atomic
 * status that LogEvent reads on each call. Impression reports do not consult that status. Sends
 * run inside SafeReport::Run, each with its own text for a failure.
 */
#include "game/analytics/FirebaseManager.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "game/ads/AdReporters.h"
#include "game/analytics/SafeReport.h"
#include "game/core/utils/PersistentInstance.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/core/ServiceError.h"
#include "services/core/Services.h"

using services::AnalyticsParameter;
using services::DependencyStatus;

engine::Ref<FirebaseManager> FirebaseManager::instance;

namespace {

constexpr const char* kImpressionEvent = "ad_impression";
constexpr double kMicrosPerUnit = 1000000.0;

}  // namespace

void FirebaseManager::OnWake() {
    if (!Veltrane::PersistentInstance::Claim(instance, *this)) {
        // Remembered so that OnFirstFrame, should it still run for an instance that lost the
        // claim, does not start another check.
        destroyedOnWake_ = true;
        return;
    }
    // Comes after the claim, so a duplicate cannot replace the reporter that the ad code uses.
    AdReporters::analytics = this;
}

void FirebaseManager::OnFirstFrame() {
    if (destroyedOnWake_) return;
    StartDependencyCheck();
}

services::IAnalyticsService& FirebaseManager::Service() {
    if (!service_) service_ = services::Services::Analytics();
    return *service_;
}

void FirebaseManager::StartDependencyCheck() {
    // The answer holds neither this reporter nor the service strongly: it may
    // come on a worker thread after both are gone.
    services::IAnalyticsService& analytics = Service();
    std::weak_ptr<services::IAnalyticsService> service = service_;
    // A local copy lets the answer capture the shared state itself and not `this`.
    std::shared_ptr<CheckState> check = check_;
    SafeReport::Run(engine::LogLevel::Error, "Fire Base: the dependency check could not start: ", [&] {
        analytics.CheckAndFixDependencies([check, service](DependencyStatus status) {
            // Stored before the test, so a failed check is recorded as well. The release order
            // pairs with the acquire load in dependencyStatus.
            check->status.store(static_cast<int>(status), std::memory_order_release);
            if (status != DependencyStatus::Available) return;
            // The lock keeps the service alive through both calls; if it is already gone, neither
            // is made.
            if (std::shared_ptr<services::IAnalyticsService> live = service.lock()) {
                live->SetCollectionEnabled(true);
                live->ReachDefaultApp();
            }
        });
    });
}

DependencyStatus FirebaseManager::dependencyStatus() const {
    return static_cast<DependencyStatus>(check_->status.load(std::memory_order_acquire));
}

void FirebaseManager::LogEvent(std::string_view name) {
    if (dependencyStatus() != DependencyStatus::Available) return;
    SafeReport::Run(engine::LogLevel::Info, "Fire Base: Error converting Log Event : ", [&] {
        Service().LogEvent(name);
        // Reached only when the service's LogEvent returned without throwing, so failed sends are
        // not listed.
        sentEvents_.emplace_back(name);
    });
}

void FirebaseManager::FireBaseTrackMaxAdImpression(const services::MediationAdInfo& impressionData) {
    // Here `revenue` goes in unscaled and the currency is fixed to "USD"; the other network's
    // report converts from micros and takes the currency from the ad value.
    const std::array<AnalyticsParameter, 6> parameters{{
        {"ad_platform", std::string("AppLovin")},
        {"ad_source", impressionData.networkName},
        {"ad_unit_name", impressionData.adUnitId},
        {"ad_format", impressionData.adFormat},
        {"value", impressionData.revenue},
        {"currency", std::string("USD")},
    }};
    SafeReport::Run(engine::LogLevel::Info, "Fire Base: Error converting Ad Revenue : ", [&] {
        Service().LogEvent(kImpressionEvent, parameters);
    });
}

void FirebaseManager::FireBaseTrackAdmobAdImpression(const services::AdValue& adValue,
                                                     const std::optional<services::AdapterResponseInfo>& adapterInfo,
                                                     std::string_view adUnitId, std::string_view adFormat) {
    SafeReport::Run(engine::LogLevel::Info, "Fire Base: Error converting Admob Ad Revenue : ", [&] {
        // Throwing inside the guarded call reports a missing response like any other failed send,
        // and keeps the code below from dereferencing an empty optional.
        if (!adapterInfo) throw services::ServiceError("the ad came without its adapter's response");
        // Micros are millionths of a currency unit: a `valueMicros` of 2500 becomes 2500 /
        // 1000000.0 = 0.0025.
        const std::array<AnalyticsParameter, 6> parameters{{
            {"ad_platform", std::string("AdMob")},
            {"ad_source", adapterInfo->adSourceName},
            {"ad_unit_name", std::string(adUnitId)},
            {"ad_format", std::string(adFormat)},
            {"value", static_cast<double>(adValue.valueMicros) / kMicrosPerUnit},
            {"currency", adValue.currencyCode},
        }};
        Service().LogEvent(kImpressionEvent, parameters);
    });
}

void FirebaseManager::Reset() { instance.reset(); }

namespace {

// The static `instance` outlives the component it refers to, so its reset is registered under the
// class's name.
const engine::ResetHook kResetHook{"FirebaseManager", &FirebaseManager::Reset};

}  // namespace
