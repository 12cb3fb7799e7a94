#pragma once

#include <memory>

namespace services {

class IAnalyticsService;
class IAttributionService;
class IMediationAdNetwork;
class IMobileAdsNetwork;
class IRemoteConfigService;

// The outside services the game talks to, one slot per service. The program
// leaves the slots empty and gets the offline default of each on first use;
// tests install fakes before the game asks. A component that talks to a
// service keeps the pointer it was given, so a service outlives its users even
// when a slot is reset or replaced.
//
// Adding a service: an interface in its own folder under services/, an offline
// default and a scriptable fake beside it (both post every answer through
// ServiceDelivery), and a slot here with Install/accessor and a line in Reset.
class Services {
public:
    static std::shared_ptr<IMediationAdNetwork> Mediation();
    static void InstallMediation(std::shared_ptr<IMediationAdNetwork> network);

    static std::shared_ptr<IMobileAdsNetwork> MobileAds();
    static void InstallMobileAds(std::shared_ptr<IMobileAdsNetwork> network);

    static std::shared_ptr<IRemoteConfigService> RemoteConfig();
    static void InstallRemoteConfig(std::shared_ptr<IRemoteConfigService> service);

    static std::shared_ptr<IAnalyticsService> Analytics();
    static void InstallAnalytics(std::shared_ptr<IAnalyticsService> service);

    static std::shared_ptr<IAttributionService> Attribution();
    static void InstallAttribution(std::shared_ptr<IAttributionService> service);

    // Empties every slot (tests, and a second boot in one process).
    static void Reset();
};

}  // namespace services
