#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/core/CallLog.h"
#include "services/remoteconfig/ConfigValues.h"
#include "services/remoteconfig/IRemoteConfigService.h"

namespace services {

// The remote configuration as tests script it. Initialisation and fetches wait
// for a script verb; each answer is posted to the main-thread queue.
class FakeRemoteConfigService : public IRemoteConfigService {
public:
    FakeRemoteConfigService();
    ~FakeRemoteConfigService() override;

    void InitializeServices(std::function<void(std::optional<std::string> error)> done) override;
    void FetchConfigs(const ConfigAttributes& user, const ConfigAttributes& app) override;
    bool GetBool(std::string_view key, bool defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

    // Answers every initialisation asked for so far: success, or the error.
    void CompleteInit(std::optional<std::string> error = std::nullopt);
    // Takes the values and raises the fetch-completed event for every subscriber.
    void CompleteFetch(ConfigOrigin origin, ConfigValues values = {});
    // The next FetchConfigs throws a ServiceError with this message.
    void FailFetchByThrow(std::string message) { throwOnFetch_ = std::move(message); }

    int FetchCount() const { return log_.CountOf("FetchConfigs"); }
    int PendingInits() const { return static_cast<int>(pendingInits_.size()); }
    const CallLog& log() const { return log_; }

private:
    CallLog log_;
    ConfigValues values_;
    std::vector<std::function<void(std::optional<std::string>)>> pendingInits_;
    std::optional<std::string> throwOnFetch_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace services
