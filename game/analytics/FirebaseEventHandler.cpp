/*
 * Sends design and progression events to the analytics service once its dependency check has found
 * it available. The check starts on the first frame, or when initializeFB is called directly or
 * after a delay. Its answer moves from the worker thread to the main thread, where
 * OnDependenciesChecked switches collection on and sets `firebaseInitialized`, the flag both kinds
 * of event test. Events that come earlier are dropped, not queued.
 */
#include "game/analytics/FirebaseEventHandler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "game/ads/Logging.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/core/Services.h"

using services::DependencyStatus;

engine::Ref<FirebaseEventHandler> FirebaseEventHandler::instance;

namespace {

constexpr std::size_t kMaxDesignNameLength = 37;
constexpr std::size_t kMaxProgressionNameLength = 40;
constexpr float kInitDelay = 4.0f;

}  // namespace

void FirebaseEventHandler::OnWake() {
    // Only an empty `instance` is filled, so a second handler does not take it over, though it
    // still runs its own check.
    if (!instance) instance = this;
    // The name must match the one initFBWithDelay passes to Invoke.
    RegisterOperation("initializeFB", [this] { initializeFB(); });
}

void FirebaseEventHandler::OnFirstFrame() { initializeFB(); }

void FirebaseEventHandler::initFBWithDelay() { Invoke("initializeFB", kInitDelay); }

services::IAnalyticsService& FirebaseEventHandler::Service() {
    if (!service_) service_ = services::Services::Analytics();
    return *service_;
}

void FirebaseEventHandler::initializeFB() {
    engine::Log::SetEnabled(true);
    try {
        // The answer comes on the service's worker thread; it is handled on the
        // main thread, and only while this handler lives.
        Service().CheckAndFixDependencies([self = engine::Ref<FirebaseEventHandler>(this)](DependencyStatus status) {
            engine::MainThreadQueue::Post([self, status] {
                if (FirebaseEventHandler* handler = self.get()) handler->OnDependenciesChecked(status);
            });
        });
    } catch (const std::exception&) {
        // Covers only a failure to start the check; the answer is handled later, outside this try
        // block.
        Logging::Log("E_Firebase_Initialization");
    }
}

void FirebaseEventHandler::OnDependenciesChecked(DependencyStatus status) {
    // Stored before the test, so a failed check leaves its reason readable too.
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        engine::Log::Info(std::string(" KX >>Could not resolve all Firebase dependencies: ") +
                          std::string(services::DependencyStatusName(status)));
        return;
    }
    engine::Log::Info("KX >>Enabling data collection Firebase.");
    Service().SetCollectionEnabled(true);
    // Set last: if SetCollectionEnabled throws, the flag stays as it was and is not raised too
    // early.
    firebaseInitialized = true;
}

void FirebaseEventHandler::Send(const std::string& name) {
    try {
        Service().LogEvent(name);
    } catch (const std::exception& error) {
        engine::Log::Info(std::string("Fire Base: Error converting Log Event : ") + error.what());
    }
}

void FirebaseEventHandler::Analytics_DesignEvent(std::string_view _event) {
    std::string name(_event);
    std::replace(name.begin(), name.end(), ' ', '_');
    if (!firebaseInitialized) return;
    // The limit is tested without the prefix: 37 characters plus "FB_" make 40, the same total
    // that progression names may reach. A longer name is not sent but is still logged.
    if (name.size() <= kMaxDesignNameLength) Send("FB_" + name);
    engine::Log::Info("Analytics Design Event : " + name);
}

void FirebaseEventHandler::ProgressionEvent(std::string_view world, int level, std::string_view ending) {
    if (!firebaseInitialized) return;
    const std::string levelText = std::to_string(level);
    // World "Ice", level 7 and "_Start" give "FB_IceLevel_7_Start", 19 characters.
    const std::string name = "FB_" + std::string(world) + "Level_" + levelText + std::string(ending);
    // Names that are too long are dropped without a log line. With a two-digit level and
    // "_Complete" the fixed parts take 3 + 6 + 2 + 9 = 20 characters, which leaves 20 for the
    // world.
    if (name.size() > kMaxProgressionNameLength) return;
    Send(name);
    engine::Log::Info("FB_" + std::string(world) + "_Level_" + levelText + std::string(ending));
}

void FirebaseEventHandler::Analytics_ProgressionEvent_Start(std::string_view world, int level) {
    ProgressionEvent(world, level, "_Start");
}

void FirebaseEventHandler::Analytics_ProgressionEvent_Complete(std::string_view world, int level) {
    ProgressionEvent(world, level, "_Complete");
}

void FirebaseEventHandler::Analytics_ProgressionEvent_Failed(std::string_view world, int level) {
    ProgressionEvent(world, level, "_Failed");
}

void FirebaseEventHandler::Reset() { instance.reset(); }

namespace {

const engine::ResetHook kResetHook{"FirebaseEventHandler", &FirebaseEventHandler::Reset};

}  // namespace
