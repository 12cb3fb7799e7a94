/*
 * Holds one shared instance of each service for the whole process. A getter returns what was
 * installed, or on first use creates the offline version, logs that choice and keeps it for later
 * calls. Installing replaces the slot, and Reset empties all of them, so the next getter call
 * creates a service afresh. The slots have no lock, so these calls must not overlap across
 * threads.
 */
#include "services/core/Services.h"

#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "services/analytics/OfflineAnalyticsService.h"
#include "services/attribution/OfflineAttributionService.h"
#include "services/mediation/OfflineMediationAdNetwork.h"
#include "services/mobileads/OfflineMobileAdsNetwork.h"
#include "services/remoteconfig/OfflineRemoteConfigService.h"

namespace services {

namespace {

struct Slots {
    std::shared_ptr<IMediationAdNetwork> mediation;
    std::shared_ptr<IMobileAdsNetwork> mobileAds;
    std::shared_ptr<IRemoteConfigService> remoteConfig;
    std::shared_ptr<IAnalyticsService> analytics;
    std::shared_ptr<IAttributionService> attribution;
};

// A function-local static is built on first use, so the slots are ready even when reached during
// another file's static initialisation.
Slots& TheSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

std::shared_ptr<IMediationAdNetwork> Services::Mediation() {
    Slots& slots = TheSlots();
    // Only an empty slot is filled, so a test must install its fake before the first getter call
    // if no offline instance is to be created.
    if (!slots.mediation) {
        engine::Log::Info("Services: the primary ad network is the offline stand-in");
        slots.mediation = std::make_shared<OfflineMediationAdNetwork>();
    }
    return slots.mediation;
}

// Callers that already hold the old network keep it alive and keep using it; only later
// Mediation() calls see the new one. Passing null empties the slot, which brings the offline
// version back on the next call. The other Install... methods work the same way.
void Services::InstallMediation(std::shared_ptr<IMediationAdNetwork> network) {
    TheSlots().mediation = std::move(network);
}

std::shared_ptr<IMobileAdsNetwork> Services::MobileAds() {
    Slots& slots = TheSlots();
    if (!slots.mobileAds) {
        engine::Log::Info("Services: the secondary ad network is the offline stand-in");
        slots.mobileAds = std::make_shared<OfflineMobileAdsNetwork>();
    }
    return slots.mobileAds;
}

void Services::InstallMobileAds(std::shared_ptr<IMobileAdsNetwork> network) {
    TheSlots().mobileAds = std::move(network);
}

std::shared_ptr<IRemoteConfigService> Services::RemoteConfig() {
    Slots& slots = TheSlots();
    if (!slots.remoteConfig) {
        engine::Log::Info("Services: remote configuration is the offline stand-in");
        // Unlike the other services, this one comes from a factory function rather than a plain
        // make_shared.
        slots.remoteConfig = OfflineRemoteConfigService::FromEnvironment();
    }
    return slots.remoteConfig;
}

void Services::InstallRemoteConfig(std::shared_ptr<IRemoteConfigService> service) {
    TheSlots().remoteConfig = std::move(service);
}

std::shared_ptr<IAnalyticsService> Services::Analytics() {
    Slots& slots = TheSlots();
    if (!slots.analytics) {
        engine::Log::Info("Services: analytics is the offline stand-in");
        slots.analytics = std::make_shared<OfflineAnalyticsService>();
    }
    return slots.analytics;
}

void Services::InstallAnalytics(std::shared_ptr<IAnalyticsService> service) {
    TheSlots().analytics = std::move(service);
}

std::shared_ptr<IAttributionService> Services::Attribution() {
    Slots& slots = TheSlots();
    if (!slots.attribution) {
        engine::Log::Info("Services: attribution is the offline stand-in");
        slots.attribution = std::make_shared<OfflineAttributionService>();
    }
    return slots.attribution;
}

void Services::InstallAttribution(std::shared_ptr<IAttributionService> service) {
    TheSlots().attribution = std::move(service);
}

// Assigning a fresh Slots drops every reference at once; a service is destroyed here only if
// nobody else still holds it.
void Services::Reset() { TheSlots() = Slots{}; }

namespace {

// A namespace-scope object, so the hook is constructed during static initialisation without anyone
// calling into this class.
const engine::ResetHook kResetHook{"Services", &Services::Reset};

}  // namespace

}  // namespace services
