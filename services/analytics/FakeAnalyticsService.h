#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/core/CallLog.h"

namespace services {

// The analytics service as tests script it. Every call is recorded, from
// whichever thread it comes; the dependency check waits for CompleteCheck.
class FakeAnalyticsService : public IAnalyticsService {
public:
    // Where CompleteCheck runs the check's completions: on a worker thread of
    // its own (joined before CompleteCheck returns, so the test goes on once it
    // has run), or posted to the main-thread queue.
    enum class CheckThread { Worker, MainQueue };

    FakeAnalyticsService();
    ~FakeAnalyticsService() override;

    // ---- IAnalyticsService ----
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetCollectionEnabled(bool enabled) override;
    void ReachDefaultApp() override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

    // ---- Script verbs ----
    // Answers every check started so far with `status`.
    void CompleteCheck(DependencyStatus status, CheckThread thread = CheckThread::Worker);
    // The next LogEvent (either kind) throws a ServiceError with this message.
    void ThrowOnNext(std::string message);
    // The next CheckAndFixDependencies throws a ServiceError with this message.
    void ThrowOnCheck(std::string message);

    // ---- What it received ----
    std::vector<AnalyticsEvent> Events() const;
    std::vector<std::string> EventNames() const;
    std::vector<CallLog::Call> Calls() const;
    int CountOf(std::string_view op) const;
    int PendingChecks() const;
    bool CollectionEnabled() const { return collectionEnabled_.load(); }
    bool DefaultAppReached() const { return defaultAppReached_.load(); }
    // Whether the last completion ran off the thread that called CompleteCheck.
    bool LastCompletionOffCallerThread() const { return lastOffThread_.load(); }

private:
    void Record(std::string op, std::vector<std::string> args = {});
    std::optional<std::string> TakeThrow(std::optional<std::string>& armed);

    mutable std::mutex mutex_;
    CallLog log_;
    std::vector<AnalyticsEvent> events_;
    std::vector<std::function<void(DependencyStatus)>> pendingChecks_;
    std::optional<std::string> throwOnNext_;
    std::optional<std::string> throwOnCheck_;
    std::atomic<bool> collectionEnabled_{false};
    std::atomic<bool> defaultAppReached_{false};
    std::atomic<bool> lastOffThread_{false};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace services
