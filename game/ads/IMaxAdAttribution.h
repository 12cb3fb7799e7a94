#pragma once

#include <string_view>

#include "services/mediation/MediationAdInfo.h"

// What the ad hub asks of the attribution reporter for the primary network:
// paid impressions and clicks, each with the hub's label of the format
// ("BannerAd", "MRecBannerAd", "InterstitialAd", "RewardedAd", "AppOpen").
// The reporter catches and logs its own errors.
class IMaxAdAttribution {
public:
    virtual ~IMaxAdAttribution() = default;
    virtual void TrackMaxAdImpression(std::string_view adUnitId, const services::MediationAdInfo& adInfo,
                                      std::string_view label) = 0;
    virtual void TrackMaxAdClick(std::string_view adUnitId, const services::MediationAdInfo& adInfo,
                                 std::string_view label) = 0;
};
