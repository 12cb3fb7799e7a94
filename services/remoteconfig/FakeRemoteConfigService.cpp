/*
 * Holds initialisation callbacks until a test answers them, and keeps the values that the getters
 * read. FetchConfigs only records the call or throws; the test delivers a result separately
 * through CompleteFetch. Posted work carries a weak_ptr to alive_ and does nothing once the
 * service has been destroyed.
 */
#include "services/remoteconfig/FakeRemoteConfigService.h"

#include <utility>

#include "services/core/ServiceDelivery.h"
#include "services/core/ServiceError.h"

namespace services {

FakeRemoteConfigService::FakeRemoteConfigService() = default;
FakeRemoteConfigService::~FakeRemoteConfigService() = default;

void FakeRemoteConfigService::InitializeServices(std::function<void(std::optional<std::string> error)> done) {
    log_.Record("InitializeServices");
    pendingInits_.push_back(std::move(done));
}

void FakeRemoteConfigService::FetchConfigs(const ConfigAttributes&, const ConfigAttributes&) {
    log_.Record("FetchConfigs");
    if (throwOnFetch_) {
        // Taking the message out and resetting the optional before the throw makes one script verb
        // fail one fetch. The call is already in the log, so FetchCount includes it.
        std::string message = std::move(*throwOnFetch_);
        throwOnFetch_.reset();
        throw ServiceError(message);
    }
}

bool FakeRemoteConfigService::GetBool(std::string_view key, bool defaultValue) const {
    return values_.GetBool(key, defaultValue);
}

float FakeRemoteConfigService::GetFloat(std::string_view key, float defaultValue) const {
    return values_.GetFloat(key, defaultValue);
}

std::string FakeRemoteConfigService::GetString(std::string_view key, std::string_view defaultValue) const {
    return values_.GetString(key, defaultValue);
}

void FakeRemoteConfigService::CompleteInit(std::optional<std::string> error) {
    std::vector<std::function<void(std::optional<std::string>)>> due;
    // The swap empties the list at once: PendingInits drops to 0 before the callbacks run, and a
    // later InitializeServices waits for the next CompleteInit.
    due.swap(pendingInits_);
    std::weak_ptr<int> alive = alive_;
    for (auto& done : due)
        ServiceDelivery::Post([alive, done = std::move(done), error] {
            if (!alive.expired() && done) done(error);
        });
}

void FakeRemoteConfigService::CompleteFetch(ConfigOrigin origin, ConfigValues values) {
    std::weak_ptr<int> alive = alive_;
    ServiceDelivery::Post([this, alive, origin, values = std::move(values)]() mutable {
        if (alive.expired()) return;
        // The new set replaces the old one whole, before the event, so a subscriber that calls a
        // getter from its handler reads the new values.
        values_ = std::move(values);
        fetchCompleted.Invoke(ConfigResponse{origin});
    });
}

}  // namespace services
