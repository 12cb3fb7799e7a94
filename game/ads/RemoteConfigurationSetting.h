#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "services/remoteconfig/ConfigAttributes.h"
#include "services/remoteconfig/ConfigResponse.h"

namespace services {
class IRemoteConfigService;
}

// Holds the switches and numbers fetched from remote configuration once per
// holder, before its first frame: whether forced ads run, the main menu's ad
// network, the in-game panels' interstitials, the ad-break interval and the
// enemy respawn time. After each fetch it stores "RemoveAds" for the parts
// that go by the stored preference.
class RemoteConfigurationSetting : public engine::Component {
public:
    // The attributes sent with the fetch; the game sends none.
    struct UserAttributes : services::ConfigAttributes {};
    struct AppAttributes : services::ConfigAttributes {};

    // The first holder to wake; readers test it for a live holder first.
    static engine::Ref<RemoteConfigurationSetting> instance;

    // False or 0 until this holder's first fetch completes.
    bool adkey = false;
    bool sqappopen = false;
    bool sqappopenfocus = false;
    bool mainmenuad = false;
    bool gameplayad = false;
    bool pausead = false;
    float AdTime = 0;
    float enemytime = 0;

    // The fetch-completed handler: every completed fetch reaches every holder.
    void OnRemoteConfigFetched(const services::ConfigResponse& configResponse);

    // Initialises the online services and finishes when they are ready or have
    // failed; awaitable from another routine.
    engine::Routine InitializeRemoteConfigAsync();

    static void ResetStatics();

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    engine::Routine FetchOnStart();
    void SubscribeAndFetch();

    std::shared_ptr<services::IRemoteConfigService> service_;
    engine::Subscription fetchSubscription_;
};
