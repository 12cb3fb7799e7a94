#include "game/ads/AdReporters.h"

#include "engine/core/ResetRegistry.h"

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

void AdReporters::ResetStatics() {
    analytics.reset();
    attribution.reset();
}

namespace {

const engine::ResetHook kResetHook{"AdReporters", &AdReporters::ResetStatics};

}  // namespace
