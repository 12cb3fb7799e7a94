#pragma once

#include "services/mediation/MediationAdInfo.h"

// What the ad hub asks of the analytics reporter for the primary network: one
// call per paid impression. The reporter catches and logs its own errors.
class IMaxAdAnalytics {
public:
    virtual ~IMaxAdAnalytics() = default;
    virtual void FireBaseTrackMaxAdImpression(const services::MediationAdInfo& adInfo) = 0;
};
