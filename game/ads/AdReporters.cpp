/*
 * Passes ad impressions and clicks on to the analytics and attribution reporters held in two
 * static references. Primary-network reports go straight through the IMaxAd interfaces. Admob
 * reports reuse the same two references and ask by dynamic_cast whether the object behind them
 * takes those reports too. Nothing is queued, so a report made while its reference is empty is not
 * delivered later.
 */
#include "game/ads/AdReporters.h"

#include "engine/core/ResetRegistry.h"
#include "game/ads/IAdmobAdAnalytics.h"
#include "game/ads/IAdmobAdAttribution.h"

engine::Ref<IMaxAdAnalytics> AdReporters::analytics;
engine::Ref<IMaxAdAttribution> AdReporters::attribution;

void AdReporters::AnalyticsImpression(const services::MediationAdInfo& adInfo) {
    if (IMaxAdAnalytics* reporter = analytics.get()) reporter->FireBaseTrackMaxAdImpression(adInfo);
}

void AdReporters::AttributionImpression(std::string_view adUnitId, const services::MediationAdInfo& adInfo,
                                        std::string_view label) {
    if (IMaxAdAttribution* reporter = attribution.get()) reporter->TrackMaxAdImpression(adUnitId, adInfo, label);
}

void AdReporters::AttributionClick(std::string_view adUnitId, const services::MediationAdInfo& adInfo,
                                   std::string_view label) {
    if (IMaxAdAttribution* reporter = attribution.get()) reporter->TrackMaxAdClick(adUnitId, adInfo, label);
}

void AdReporters::AdmobAnalyticsImpression(const services::AdValue& adValue,
                                           const std::optional<services::AdapterResponseInfo>& adapterInfo,
                                           std::string_view adUnitId, std::string_view adFormat) {
    // A dynamic_cast of a null pointer gives null, so this one test covers both an absent reporter
    // and a present one that does not implement the Admob interface.
    if (auto* reporter = dynamic_cast<IAdmobAdAnalytics*>(analytics.get()))
        reporter->FireBaseTrackAdmobAdImpression(adValue, adapterInfo, adUnitId, adFormat);
}

void AdReporters::AdmobAttributionImpression(const services::AdValue& adValue,
                                             const std::optional<services::AdapterResponseInfo>& adapterInfo,
                                             std::string_view adUnitId, std::string_view label) {
    if (auto* reporter = dynamic_cast<IAdmobAdAttribution*>(attribution.get()))
        reporter->TrackAdmobImpression(adValue, adapterInfo, adUnitId, label);
}

void AdReporters::AdmobAttributionClick(const std::optional<services::AdapterResponseInfo>& adapterInfo,
                                        std::string_view adUnitId, std::string_view label) {
    if (auto* reporter = dynamic_cast<IAdmobAdAttribution*>(attribution.get()))
        reporter->TrackAdmobClick(adapterInfo, adUnitId, label);
}

void AdReporters::ResetStatics() {
    analytics.reset();
    attribution.reset();
}

namespace {

// The reset hook in AdsManager.cpp lists the same function, so ResetStatics must keep working when
// both references are already empty.
const engine::ResetHook kResetHook{"AdReporters", &AdReporters::ResetStatics};

}  // namespace
