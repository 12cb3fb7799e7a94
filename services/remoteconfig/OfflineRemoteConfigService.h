#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/remoteconfig/ConfigValues.h"
#include "services/remoteconfig/IRemoteConfigService.h"

namespace services {

// The remote configuration of the program when no service is reachable: it
// initialises on the next frame, and each fetch completes on the next frame
// with the values of a local file when one was given and could be read
// (reported as cached), else with no values at all (reported as defaults).
class OfflineRemoteConfigService : public IRemoteConfigService {
public:
    OfflineRemoteConfigService() = default;
    explicit OfflineRemoteConfigService(std::optional<ConfigValues> localValues);
    ~OfflineRemoteConfigService() override = default;

    static constexpr const char* kValuesVariable = "VELTRANE_REMOTE_CONFIG";
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    // The program's default: local values from the file VELTRANE_REMOTE_CONFIG
    // names, when it is set.
    static std::shared_ptr<OfflineRemoteConfigService> FromEnvironment();
    // Reads a flat JSON object of values from a regular file of at most
    // kMaxFileBytes. A file that is missing, cannot be read (a folder, a
    // FIFO, too large) or is not JSON gives no values, logged with the file.
    static std::optional<ConfigValues> ReadLocalValues(const std::filesystem::path& file);

    void InitializeServices(std::function<void(std::optional<std::string> error)> done) override;
    void FetchConfigs(const ConfigAttributes& user, const ConfigAttributes& app) override;
    bool GetBool(std::string_view key, bool defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

private:
    std::optional<ConfigValues> local_;
    ConfigValues values_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace services
