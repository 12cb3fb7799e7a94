#pragma once

#include <string>
#include <vector>

#include "services/core/CallLog.h"

namespace services {

class FakeBannerView;
class FakeFullScreenAd;

// What the fake secondary network shares with the ads and views it made: its
// call log and the list of those still alive, so that a test can reach the ad
// the game holds. Ads keep it alive for as long as they live themselves.
struct FakeAdRegistry {
    CallLog log;
    std::vector<FakeFullScreenAd*> ads;
    std::vector<FakeBannerView*> views;
};

}  // namespace services
