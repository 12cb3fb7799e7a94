#pragma once

#include <string>
#include <vector>

#include "services/mediation/ViewPosition.h"

// The primary network's settings in the shape of the hub's, with three show
// switches; nothing reads it (the hub keeps its own, from the settings file).
struct MaxMediation {
    std::vector<std::string> TestDevices;
    bool isTestMode = false;
    bool isShowBanner = false;
    bool isShowBanner2 = false;
    services::ViewPosition _BannerPosition = services::ViewPosition::TopCenter;
    services::ViewPosition _BannerPosition2 = services::ViewPosition::TopCenter;
    services::ViewPosition _MRecPosition = services::ViewPosition::BottomLeft;
    std::string MaxSdkKey;
    std::string ApplovinBannerId;
    std::string ApplovinBannerId2;
    std::string ApplovinMRecId;
    std::string ApplovinInterstitialId;
    std::string ApplovinRewardedinterstitialId;
    std::string ApplovinRewarded;
    std::string ApplovinAppOpen;
    bool isMaxBannerShowing1 = false;
    bool isMaxBannerShowing2 = false;
    bool isMaxMRecShowing = false;
};
