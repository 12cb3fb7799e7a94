#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/attribution/AttributionCustomEvent.h"
#include "services/attribution/IAttributionService.h"
#include "services/core/CallLog.h"

namespace services {

// The attribution service as tests script it: every call is recorded in
// order; initialisation waits for CompleteInit.
class FakeAttributionService : public IAttributionService {
public:
    FakeAttributionService();
    ~FakeAttributionService() override;

    // ---- IAttributionService ----
    void PreInitialize(std::string_view appKey) override;
    void Initialize(std::string_view appKey, AttributionConfig config) override;
    void SetGdprArea(bool inArea) override;
    void TrackAdImpression(const AdImpressionRecord& record) override;
    void TrackAdClick(const AdClickRecord& record) override;
    void TrackCustomEvent(std::string_view name, const AttributionProperties& attributes) override;

    // ---- Script verbs ----
    // Posts `code` to the completion callback of every Initialize so far.
    void CompleteInit(int code);
    // The next Track... call throws a ServiceError with this message.
    void ThrowOnNext(std::string message) { throwOnNext_ = std::move(message); }

    // ---- What it received ----
    const CallLog& log() const { return log_; }
    const std::vector<AdImpressionRecord>& Impressions() const { return impressions_; }
    const std::vector<AdClickRecord>& Clicks() const { return clicks_; }
    const std::vector<AttributionCustomEvent>& CustomEvents() const { return customEvents_; }
    // The configuration of the last Initialize (without its callback).
    const std::optional<AttributionConfig>& LastConfig() const { return lastConfig_; }
    // The app keys given to PreInitialize and Initialize, in order; kept out
    // of the call log, which tests may print.
    const std::vector<std::string>& AppKeys() const { return appKeys_; }

private:
    void ThrowIfArmed();

    CallLog log_;
    std::vector<AdImpressionRecord> impressions_;
    std::vector<AdClickRecord> clicks_;
    std::vector<AttributionCustomEvent> customEvents_;
    std::vector<std::function<void(int)>> pendingInits_;
    std::optional<AttributionConfig> lastConfig_;
    std::vector<std::string> appKeys_;
    std::optional<std::string> throwOnNext_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace services
