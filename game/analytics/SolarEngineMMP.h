#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ads/IAdmobAdAttribution.h"
#include "game/ads/IMaxAdAttribution.h"
#include "services/mediation/MediationAdInfo.h"
#include "services/mobileads/AdValue.h"
#include "services/mobileads/AdapterResponseInfo.h"
#include "services/mobileads/ConsentGeography.h"

namespace services {
class IAttributionService;
class IMobileAdsNetwork;
}  // namespace services

// The attribution reporter, kept across scene loads: every ad impression and
// ad click of both ad networks, labelled with the hub's format label, and the
// panel event. It pre-initialises the attribution service at its first frame
// and initialises it, in or out of the GDPR area, once the secondary ad
// network's consent update has placed the user (the hub asks for that update
// a few seconds into the run). Until then, and when no answer comes within
// kConsentWaitSeconds or the answer cannot tell, the user counts as inside
// the area.
class SolarEngineMMP : public engine::Component, public IMaxAdAttribution, public IAdmobAdAttribution {
public:
    static engine::Ref<SolarEngineMMP> instance;
    // Unscaled seconds from the first frame.
    static constexpr float kConsentWaitSeconds = 10.0f;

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
    void OnDestroy() override;

private:
    services::IAttributionService& Service();
    void InitializeSolarEngine();
    engine::Routine InitializeWithoutConsentAnswer();
    void InitializeIn(services::ConsentGeography geography);
    void StopWaitingForConsent();
    void TrackPanel(std::string_view panelName, const char* action);

    std::shared_ptr<services::IAttributionService> service_;
    std::shared_ptr<services::IMobileAdsNetwork> consentNetwork_;
    engine::Subscription consentSubscription_;
    bool initialized_ = false;
    bool destroyedOnWake_ = false;
};
