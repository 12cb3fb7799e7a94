#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/ads/IMaxAdAnalytics.h"
#include "game/ads/IMaxAdAttribution.h"
#include "services/mediation/MediationAdInfo.h"
#include "services/mobileads/AdValue.h"
#include "services/mobileads/AdapterResponseInfo.h"

// Where the ad hub sends what it reports. The analytics and attribution
// reporters publish themselves here when they wake (they are components, so a
// destroyed one reads as absent); a report whose reporter is absent is skipped.
class AdReporters {
public:
    static engine::Ref<IMaxAdAnalytics> analytics;
    static engine::Ref<IMaxAdAttribution> attribution;

    static void AnalyticsImpression(const services::MediationAdInfo& adInfo);
    static void AttributionImpression(std::string_view adUnitId, const services::MediationAdInfo& adInfo,
                                      std::string_view label);
    static void AttributionClick(std::string_view adUnitId, const services::MediationAdInfo& adInfo,
                                 std::string_view label);

    // The secondary network's reports reach the same reporters, when they
    // also take that network's reports (IAdmobAdAnalytics, IAdmobAdAttribution).
    static void AdmobAnalyticsImpression(const services::AdValue& adValue,
                                         const std::optional<services::AdapterResponseInfo>& adapterInfo,
                                         std::string_view adUnitId, std::string_view adFormat);
    static void AdmobAttributionImpression(const services::AdValue& adValue,
                                           const std::optional<services::AdapterResponseInfo>& adapterInfo,
                                           std::string_view adUnitId, std::string_view label);
    static void AdmobAttributionClick(const std::optional<services::AdapterResponseInfo>& adapterInfo,
                                      std::string_view adUnitId, std::string_view label);

    // Forgets both reporters (tests, and a second boot in one process).
    static void ResetStatics();
};
