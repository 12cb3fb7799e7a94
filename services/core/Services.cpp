#include "services/core/Services.h"

#include <utility>

#include "engine/platform/Log.h"
#include "services/mediation/OfflineMediationAdNetwork.h"
#include "services/remoteconfig/OfflineRemoteConfigService.h"

namespace services {

namespace {

struct Slots {
    std::shared_ptr<IMediationAdNetwork> mediation;
    std::shared_ptr<IRemoteConfigService> remoteConfig;
};

Slots& TheSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

std::shared_ptr<IMediationAdNetwork> Services::Mediation() {
    Slots& slots = TheSlots();
    if (!slots.mediation) {
        engine::Log::Info("Services: the primary ad network is the offline stand-in");
        slots.mediation = std::make_shared<OfflineMediationAdNetwork>();
    }
    return slots.mediation;
}

void Services::InstallMediation(std::shared_ptr<IMediationAdNetwork> network) {
    TheSlots().mediation = std::move(network);
}

std::shared_ptr<IRemoteConfigService> Services::RemoteConfig() {
    Slots& slots = TheSlots();
    if (!slots.remoteConfig) {
        engine::Log::Info("Services: remote configuration is the offline stand-in");
        slots.remoteConfig = OfflineRemoteConfigService::FromEnvironment();
    }
    return slots.remoteConfig;
}

void Services::InstallRemoteConfig(std::shared_ptr<IRemoteConfigService> service) {
    TheSlots().remoteConfig = std::move(service);
}

void Services::Reset() { TheSlots() = Slots{}; }

}  // namespace services
