#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "game/ads/IMaxAdAnalytics.h"
#include "game/ads/IMaxAdAttribution.h"
#include "services/mediation/MediationAdInfo.h"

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

    // Forgets both reporters (tests, and a second boot in one process).
    static void ResetStatics();
};
