/*
 * Serves configuration values read from a local JSON file in place of a remote service.
 * FromEnvironment finds the file, ReadLocalValues turns it into values or nothing, and the
 * constructor keeps the result in local_. The getters answer from values_, which stays empty until
 * a posted fetch copies local_ into it. Both posted answers watch alive_ through a weak pointer
 * and do nothing once the service is gone.
 */
#include "services/remoteconfig/OfflineRemoteConfigService.h"

#include <cstdlib>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/SmallFile.h"
#include "engine/text/QuotedText.h"
#include "services/core/ServiceDelivery.h"

namespace services {

OfflineRemoteConfigService::OfflineRemoteConfigService(std::optional<ConfigValues> localValues)
    : local_(std::move(localValues)) {}

std::shared_ptr<OfflineRemoteConfigService> OfflineRemoteConfigService::FromEnvironment() {
    const char* path = std::getenv(kValuesVariable);
    // A variable set to an empty text counts as unset, and neither case is logged.
    if (path == nullptr || *path == '\0') return std::make_shared<OfflineRemoteConfigService>();
    return std::make_shared<OfflineRemoteConfigService>(ReadLocalValues(path));
}

std::optional<ConfigValues> OfflineRemoteConfigService::ReadLocalValues(const std::filesystem::path& file) {
    constexpr const char* kPrefix = "Remote configuration: ";
    constexpr const char* kNoValues = "; no local values are used";
    const std::string shown = engine::QuotedText::Escaped(file.string());
    const engine::SmallFile::Contents contents = engine::SmallFile::Read(file, kMaxFileBytes);
    switch (contents.outcome) {
    case engine::SmallFile::Outcome::Missing:
        // The parentheses make a std::string first; without them two plain character pointers
        // would be added, which does not compile.
        engine::Log::Warning(kPrefix + ("no file at " + shown) + kNoValues);
        return std::nullopt;
    case engine::SmallFile::Outcome::Refused:
        engine::Log::Error(kPrefix + ("cannot read " + shown + ": " + contents.error) + kNoValues);
        return std::nullopt;
    case engine::SmallFile::Outcome::Read:
        break;
    }
    // With exceptions turned off by the last argument, bad text gives a discarded value instead of
    // a throw.
    const nlohmann::json document = nlohmann::json::parse(contents.text, nullptr, false);
    if (document.is_discarded()) {
        engine::Log::Warning(kPrefix + (shown + " is not valid JSON") + kNoValues);
        return std::nullopt;
    }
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
        // The values change before the event is raised, so a subscriber that calls a getter from
        // its handler reads the new ones.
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
