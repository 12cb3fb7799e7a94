#pragma once

#include <string>

#include "game/ads/AdmobBannerPosition.h"
#include "game/ads/MRecAdsPosition.h"

// The secondary network's settings, held by the ad hub: which formats are
// switched on, their unit ids, and the test units used instead of them when
// `isAdAdmobTestAds` is set. The ids are settings (config/ads.json), never
// built in.
struct AdMobMediation {
    bool isAdAdmobTestAds = false;
    AdmobBannerPosition AdmobBanner_1_AdsPosition = AdmobBannerPosition::TopLeft;
    AdmobBannerPosition AdmobBanner_2_AdsPosition = AdmobBannerPosition::TopRight;
    MRecAdsPosition AdmobMRecPosition = MRecAdsPosition::BottomLeft;
    bool isAdMobBannerShowing1 = false;
    std::string AdMobBannerId_1;
    bool isAdMobBannerShowing2 = false;
    std::string AdMobBannerId_2;
    bool isAdMobMRecShowing = false;
    std::string AdMobMRecId;
    bool isAdMobInterstitialShowing = false;
    std::string AdMobInterstitialId;
    bool isAdMobRewardedinterstitialShowing = false;
    std::string AdMobRewardedinterstitialId;
    bool isAdMobRewardedShowing = false;
    std::string AdMobRewardedid;
    // Also the switch of the app-open ad on regained focus.
    bool isAdMobAppOpenShowing = false;
    std::string AdMobAppOpen;
    // The application's own id at the network; read by nothing.
    std::string TestAppId;
    std::string TestBannerID;
    std::string TestMediumRectangleID;
    std::string TestAppOpenID;
    std::string TestInterstitalID;
    std::string TestRewardedID;
    std::string TestRewardedInterstitialID;

    // The unit each format loads: the test unit in test mode, else its own.
    const std::string& BannerUnit1() const { return isAdAdmobTestAds ? TestBannerID : AdMobBannerId_1; }
    const std::string& BannerUnit2() const { return isAdAdmobTestAds ? TestBannerID : AdMobBannerId_2; }
    const std::string& MRecUnit() const { return isAdAdmobTestAds ? TestMediumRectangleID : AdMobMRecId; }
    const std::string& InterstitialUnit() const { return isAdAdmobTestAds ? TestInterstitalID : AdMobInterstitialId; }
    const std::string& RewardedInterstitialUnit() const {
        return isAdAdmobTestAds ? TestRewardedInterstitialID : AdMobRewardedinterstitialId;
    }
    const std::string& RewardedUnit() const { return isAdAdmobTestAds ? TestRewardedID : AdMobRewardedid; }
    const std::string& AppOpenUnit() const { return isAdAdmobTestAds ? TestAppOpenID : AdMobAppOpen; }
};
