#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/IAdmobAdAttribution.h"
#include "game/ads/IMaxAdAttribution.h"
#include "services/mediation/MediationAdInfo.h"
#include "services/mobileads/AdValue.h"
#include "services/mobileads/AdapterResponseInfo.h"

namespace services {
class IAttributionService;
}

// The attribution reporter, kept across scene loads: every ad impression and
// ad click of both ad networks, labelled with the hub's format label, and the
// panel event. It initialises the attribution service before its first frame,
// in or out of the GDPR area as the primary ad network places the user then.
class SolarEngineMMP : public engine::Component, public IMaxAdAttribution, public IAdmobAdAttribution {
public:
    static engine::Ref<SolarEngineMMP> instance;

    // The attribution service's app key (16 lowercase hexadecimal digits): a
    // setting, never logged.
    std::string AppKey;

    void TrackMaxAdImpression(std::string_view adUnitId, const services::MediationAdInfo& adInfo,
                              std::string_view adtype) override;
    void TrackMaxAdClick(std::string_view adUnitId, const services::MediationAdInfo& adInfo,
                         std::string_view adtype) override;
    // The secondary network's; `adapterInfo` may be missing.
    void TrackAdmobImpression(const services::AdValue& adValue,
                              const std::optional<services::AdapterResponseInfo>& adapterInfo,
                              std::string_view adUnitId, std::string_view adtype) override;
    void TrackAdmobClick(const std::optional<services::AdapterResponseInfo>& adapterInfo, std::string_view adUnitId,
                         std::string_view adtype) override;

    // The attribution ad type of a hub label, whatever its letter case; 0 for
    // a missing, empty or unknown label.
    static int GetAdTypeFromFormat(std::optional<std::string_view> adFormat);

    void OnPanelOpened(std::string_view panelName);
    void OnPanelClosed(std::string_view panelName);

    void onInitCallback(int code);

    static void Reset();

protected:
    void OnWake() override;
    void OnFirstFrame() override;

private:
    services::IAttributionService& Service();
    void InitializeSolarEngine();
    void TrackPanel(std::string_view panelName, const char* action);

    std::shared_ptr<services::IAttributionService> service_;
    bool destroyedOnWake_ = false;
};
