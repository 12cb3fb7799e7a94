#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "services/mediation/FullScreenFormat.h"
#include "services/mediation/MediationConfiguration.h"
#include "services/mediation/MediationFormatEvents.h"
#include "services/mediation/ViewPosition.h"

namespace services {

// The primary ad network: a mediation service that serves banners, a medium
// rectangle and full-screen ads by unit id.
//
// Calls return at once. Whatever they cause (initialised, loaded, displayed,
// hidden, ...) arrives later through the events below, posted to the engine's
// main-thread queue: never inside the call that caused it, so a caller may set
// its own flags after the call and still see them when the event comes.
class IMediationAdNetwork {
public:
    virtual ~IMediationAdNetwork() = default;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void SetTestDeviceAdvertisingIds(std::span<const std::string> ids) = 0;
    // Raises `sdkInitialized` once, later.
    virtual void InitializeSdk() = 0;
    // Unknown geography until initialised.
    virtual MediationConfiguration Configuration() const = 0;

    virtual void CreateBanner(std::string_view unit, ViewPosition position, bool adaptive) = 0;
    virtual void SetBannerExtraParameter(std::string_view unit, std::string_view key, std::string_view value) = 0;
    virtual void SetBannerBackgroundColor(std::string_view unit, engine::Color color) = 0;
    virtual void SetBannerWidth(std::string_view unit, float width) = 0;
    virtual void ShowBanner(std::string_view unit) = 0;
    virtual void HideBanner(std::string_view unit) = 0;
    virtual void UpdateBannerPosition(std::string_view unit, ViewPosition position) = 0;

    virtual void CreateMRec(std::string_view unit, ViewPosition position, bool adaptive) = 0;
    virtual void ShowMRec(std::string_view unit) = 0;
    virtual void HideMRec(std::string_view unit) = 0;
    virtual void UpdateMRecPosition(std::string_view unit, ViewPosition position) = 0;

    virtual void Load(FullScreenFormat format, std::string_view unit) = 0;
    // A loaded ad that has not been shown yet.
    virtual bool IsReady(FullScreenFormat format, std::string_view unit) const = 0;
    virtual void Show(FullScreenFormat format, std::string_view unit) = 0;

    engine::Event<const MediationConfiguration&> sdkInitialized;
    MediationFormatEvents banner;
    MediationFormatEvents mrec;
    // Both interstitial units share these.
    MediationFormatEvents interstitial;
    MediationFormatEvents rewarded;
    MediationFormatEvents appOpen;

    MediationFormatEvents& EventsOf(FullScreenFormat format) {
        switch (format) {
        case FullScreenFormat::Rewarded:
            return rewarded;
        case FullScreenFormat::AppOpen:
            return appOpen;
        case FullScreenFormat::Interstitial:
            break;
        }
        return interstitial;
    }
};

}  // namespace services
