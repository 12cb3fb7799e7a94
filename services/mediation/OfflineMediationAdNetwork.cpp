/*
 * Answers the game without any network: initialisation completes through a posted callback, and
 * banner creation, MRec creation and full-screen loads all go through FailLater, which raises
 * loadFailed after a delay.
 */
#include "services/mediation/OfflineMediationAdNetwork.h"

#include <string>

#include "engine/platform/Log.h"
#include "services/core/ServiceDelivery.h"

namespace services {

OfflineMediationAdNetwork::OfflineMediationAdNetwork(MediationConfiguration::UserGeography geography)
    : geography_(geography) {}

OfflineMediationAdNetwork::~OfflineMediationAdNetwork() = default;

void OfflineMediationAdNetwork::InitializeSdk() {
    // The flag is set on the call, not on delivery, so repeated calls still raise sdkInitialized
    // only once.
    if (initializing_) return;
    initializing_ = true;
    std::weak_ptr<int> alive = alive_;
    ServiceDelivery::Post([this, alive] {
        if (alive.expired()) return;
        configuration_.consentFlowUserGeography = geography_;
        engine::Log::Info("Offline ad network: initialised; loads end without fill");
        sdkInitialized.Invoke(configuration_);
    });
}

// Creating a banner counts as its load, so it gets a failure too.
void OfflineMediationAdNetwork::CreateBanner(std::string_view unit, ViewPosition, bool) { FailLater(banner, unit); }

void OfflineMediationAdNetwork::CreateMRec(std::string_view unit, ViewPosition, bool) { FailLater(mrec, unit); }

void OfflineMediationAdNetwork::Load(FullScreenFormat format, std::string_view unit) {
    FailLater(EventsOf(format), unit);
}

// The events reference points into this object, so the alive check must precede its use.
void OfflineMediationAdNetwork::FailLater(MediationFormatEvents& events, std::string_view unit) {
    std::weak_ptr<int> alive = alive_;
    ServiceDelivery::PostAfterRealSeconds(kNoFillDelay, [alive, &events, id = std::string(unit)] {
        if (alive.expired()) return;
        events.loadFailed.Invoke(id, MediationError{kNoFillCode, "offline: no fill"});
    });
}

}  // namespace services
