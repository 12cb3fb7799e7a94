#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/analytics/DependencyStatus.h"

namespace services {
class IAnalyticsService;
}

// A second way into the analytics service, on a scene object of its own (not
// kept across loads): it runs its own dependency check, answered on the main
// thread, and offers design and progression events, which are sent only once
// data collection is on.
class FirebaseEventHandler : public engine::Component {
public:
    static engine::Ref<FirebaseEventHandler> instance;

    services::DependencyStatus dependencyStatus = services::DependencyStatus::UnavailableOther;
    bool firebaseInitialized = false;

    void Analytics_DesignEvent(std::string_view _event);
    void Analytics_ProgressionEvent_Start(std::string_view world, int level);
    void Analytics_ProgressionEvent_Complete(std::string_view world, int level);
    void Analytics_ProgressionEvent_Failed(std::string_view world, int level);

    // Runs initializeFB 4 s of game time from now.
    void initFBWithDelay();
    void FetchFireBase() {}
    void initializeFB();

    static void Reset();

protected:
    void OnWake() override;
    void OnFirstFrame() override;

private:
    services::IAnalyticsService& Service();
    void OnDependenciesChecked(services::DependencyStatus status);
    void ProgressionEvent(std::string_view world, int level, std::string_view ending);
    void Send(const std::string& name);

    std::shared_ptr<services::IAnalyticsService> service_;
};
