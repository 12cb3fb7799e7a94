#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/IAdmobAdAnalytics.h"
#include "game/ads/IMaxAdAnalytics.h"
#include "services/analytics/DependencyStatus.h"
#include "services/mediation/MediationAdInfo.h"
#include "services/mobileads/AdValue.h"
#include "services/mobileads/AdapterResponseInfo.h"

namespace services {
class IAnalyticsService;
}

// The analytics reporter, kept across scene loads: the game's named events and
// the revenue of every paid ad impression of both ad networks.
//
// Named events wait for nothing: until the service's dependency check has
// reported it available they are dropped, silently. The check's answer comes
// on a worker thread of the service; it only stores the status (atomically, in
// state shared with the answer, so an answer that arrives after this reporter
// is gone writes into nothing that was freed) and switches collection on.
// The impression reports are sent whatever the check said.
class FirebaseManager : public engine::Component, public IMaxAdAnalytics, public IAdmobAdAnalytics {
public:
    static engine::Ref<FirebaseManager> instance;

    // What the dependency check found; UnavailableOther until it answers.
    services::DependencyStatus dependencyStatus() const;

    void LogEvent(std::string_view name);
    // The named events this reporter has handed to the service this run.
    const std::vector<std::string>& SentEvents() const { return sentEvents_; }
    // A paid impression of the primary network.
    void FireBaseTrackMaxAdImpression(const services::MediationAdInfo& impressionData) override;
    // A paid impression of the secondary network; `adapterInfo` may be missing.
    void FireBaseTrackAdmobAdImpression(const services::AdValue& adValue,
                                        const std::optional<services::AdapterResponseInfo>& adapterInfo,
                                        std::string_view adUnitId, std::string_view adFormat) override;

    static void Reset();

protected:
    void OnWake() override;
    void OnFirstFrame() override;

private:
    struct CheckState {
        std::atomic<int> status{static_cast<int>(services::DependencyStatus::UnavailableOther)};
    };

    services::IAnalyticsService& Service();
    void StartDependencyCheck();

    std::shared_ptr<CheckState> check_ = std::make_shared<CheckState>();
    std::shared_ptr<services::IAnalyticsService> service_;
    std::vector<std::string> sentEvents_;
    bool destroyedOnWake_ = false;
};
