#pragma once

#include <memory>

#include "services/attribution/IAttributionService.h"
#include "services/core/JsonLinesFile.h"

namespace services {

// The attribution service of the program when none is reachable. It
// initialises with code 0 at the next frame. Each call is summed up in the log
// without its contents ("[Attribution]: ad impression, type 3") and written
// whole to "attribution.jsonl" in the data folder, one JSON object a line:
//     {"time":3.25,"call":"TrackAdImpression","ad_platform":"...","mediation_platform":"Max",...}
// The app key goes to neither.
class OfflineAttributionService : public IAttributionService {
public:
    static constexpr const char* kFileName = "attribution.jsonl";

    OfflineAttributionService();
    ~OfflineAttributionService() override;

    void PreInitialize(std::string_view appKey) override;
    void Initialize(std::string_view appKey, AttributionConfig config) override;
    void SetGdprArea(bool inArea) override;
    void TrackAdImpression(const AdImpressionRecord& record) override;
    void TrackAdClick(const AdClickRecord& record) override;
    void TrackCustomEvent(std::string_view name, const AttributionProperties& attributes) override;

    const JsonLinesFile& file() const { return file_; }

private:
    void Write(nlohmann::ordered_json line);

    JsonLinesFile file_{kFileName};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace services
