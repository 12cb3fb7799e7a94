#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "services/remoteconfig/ConfigAttributes.h"
#include "services/remoteconfig/ConfigResponse.h"

namespace services {

// The remote-configuration service: switches and numbers fetched at start-up.
//
// Its answers (initialised, fetch completed) are posted to the engine's
// main-thread queue, never given inside the call that asked for them. The
// fetch-completed event is global: every subscriber hears of every completed
// fetch, whoever asked for it.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    // Brings up the online services; `done` receives an error message on failure.
    virtual void InitializeServices(std::function<void(std::optional<std::string> error)> done) = 0;
    // May throw ServiceError.
    virtual void FetchConfigs(const ConfigAttributes& user, const ConfigAttributes& app) = 0;

    // Typed getters on the last fetched application configuration.
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;

    engine::Event<const ConfigResponse&> fetchCompleted;
};

}  // namespace services
