/*
 * Answers configuration requests from values loaded once, with no network. FromEnvironment reads
 * the file into local_, a posted fetch copies local_ into values_, and the getters read values_,
 * so they return defaults until the first fetch has run. Posted work holds a weak_ptr to alive_
 * and is dropped if the service dies first.
 */
#include "services/remoteconfig/OfflineRemoteConfigService.h"

#include <cstdlib>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "services/core/ServiceDelivery.h"

namespace services {

OfflineRemoteConfigService::OfflineRemoteConfigService(std::optional<ConfigValues> localValues)
    : local_(std::move(localValues)) {}

std::shared_ptr<OfflineRemoteConfigService> OfflineRemoteConfigService::FromEnvironment() {
    const char* path = std::getenv(kValuesVariable);
    // An unset variable and an empty one are treated alike: no local values and no warning.
    if (path == nullptr || *path == '\0') return std::make_shared<OfflineRemoteConfigService>();
    std::optional<ConfigValues> values = ReadLocalValues(path);
    // For a missing file this is the only warning; for invalid JSON it follows the one from
    // ReadLocalValues.
    if (!values) engine::Log::Warning(std::string("Remote configuration: no local values could be read from ") + path);
    return std::make_shared<OfflineRemoteConfigService>(std::move(values));
}

std::optional<ConfigValues> OfflineRemoteConfigService::ReadLocalValues(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload does not throw on a file system error; a failed check counts as a
    // missing file.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    std::ifstream in(file);
    // The last argument turns parse exceptions off, so bad text comes back as a discarded value,
    // tested next.
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (!in || document.is_discarded()) {
        engine::Log::Warning("Remote configuration: " + file.string() + " is not valid JSON; no local values are used");
        return std::nullopt;
    }
    // Valid JSON that is not an object gives an empty set rather than nullopt, so fetches still
    // report Cached.
    return ConfigValues::FromJson(document);
}

void OfflineRemoteConfigService::InitializeServices(std::function<void(std::optional<std::string> error)> done) {
    std::weak_ptr<int> alive = alive_;
    ServiceDelivery::Post([alive, done = std::move(done)] {
        if (!alive.expired() && done) done(std::nullopt);
    });
}

void OfflineRemoteConfigService::FetchConfigs(const ConfigAttributes&, const ConfigAttributes&) {
    std::weak_ptr<int> alive = alive_;
    ServiceDelivery::Post([this, alive] {
        if (alive.expired()) return;
        // Copies rather than moves, so a later fetch delivers the same values again.
        values_ = local_.value_or(ConfigValues{});
        fetchCompleted.Invoke(ConfigResponse{local_ ? ConfigOrigin::Cached : ConfigOrigin::Default});
    });
}

bool OfflineRemoteConfigService::GetBool(std::string_view key, bool defaultValue) const {
    return values_.GetBool(key, defaultValue);
}

float OfflineRemoteConfigService::GetFloat(std::string_view key, float defaultValue) const {
    return values_.GetFloat(key, defaultValue);
}

std::string OfflineRemoteConfigService::GetString(std::string_view key, std::string_view defaultValue) const {
    return values_.GetString(key, defaultValue);
}

}  // namespace services
