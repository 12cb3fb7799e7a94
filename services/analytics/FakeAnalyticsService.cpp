/*
 * Stands in for an analytics service in memory: it logs each call, keeps the events and holds
 * dependency checks until CompleteCheck answers them. Errors can be armed beforehand, and each is
 * thrown once by the next matching call. `mutex_` guards the log, the events, the pending checks
 * and the armed errors. Record and TakeThrow lock it themselves, so callers take it only after
 * they return.
 */
#include "services/analytics/FakeAnalyticsService.h"

#include <thread>
#include <utility>

#include "services/core/ServiceDelivery.h"
#include "services/core/ServiceError.h"

namespace services {

namespace {

// Text form for the call log only: 2.5 becomes "2.500000", while the stored event keeps the number
// itself.
std::string ValueText(const AnalyticsParameter& parameter) {
    if (const auto* text = std::get_if<std::string>(&parameter.value)) return *text;
    return std::to_string(std::get<double>(parameter.value));
}

}  // namespace

FakeAnalyticsService::FakeAnalyticsService() = default;
FakeAnalyticsService::~FakeAnalyticsService() = default;

void FakeAnalyticsService::Record(std::string op, std::vector<std::string> args) {
    std::lock_guard lock(mutex_);
    log_.Record(std::move(op), std::move(args));
}

std::optional<std::string> FakeAnalyticsService::TakeThrow(std::optional<std::string>& armed) {
    std::lock_guard lock(mutex_);
    std::optional<std::string> message = std::move(armed);
    // A moved-from optional still holds a value, so without the reset the error would be thrown
    // again.
    armed.reset();
    return message;
}

void FakeAnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    Record("CheckAndFixDependencies");
    // The call is already logged but `done` is not queued, so a failed check is counted and never
    // becomes pending.
    if (std::optional<std::string> message = TakeThrow(throwOnCheck_)) throw ServiceError(*message);
    std::lock_guard lock(mutex_);
    pendingChecks_.push_back(std::move(done));
}

void FakeAnalyticsService::SetCollectionEnabled(bool enabled) {
    Record("SetCollectionEnabled", {enabled ? "true" : "false"});
    // LogEvent doesn't consult this flag; events are kept while collection is off too.
    collectionEnabled_ = enabled;
}

void FakeAnalyticsService::ReachDefaultApp() {
    Record("ReachDefaultApp");
    defaultAppReached_ = true;
}

void FakeAnalyticsService::LogEvent(std::string_view name) { LogEvent(name, {}); }

void FakeAnalyticsService::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    // The log entry is the event name followed by one "name=value" text per parameter, in the
    // given order.
    std::vector<std::string> args{std::string(name)};
    for (const AnalyticsParameter& parameter : parameters) args.push_back(parameter.name + "=" + ValueText(parameter));
    Record("LogEvent", std::move(args));
    // An armed error leaves the attempt in the call log but adds nothing to `events_`.
    if (std::optional<std::string> message = TakeThrow(throwOnNext_)) throw ServiceError(*message);
    std::lock_guard lock(mutex_);
    events_.push_back(AnalyticsEvent{std::string(name), {parameters.begin(), parameters.end()}});
}

void FakeAnalyticsService::CompleteCheck(DependencyStatus status, CheckThread thread) {
    std::vector<std::function<void(DependencyStatus)>> due;
    {
        std::lock_guard lock(mutex_);
        // Swapped out under the lock and run after its release, so a callback may call the service
        // again. A check it queues waits for the next CompleteCheck.
        due.swap(pendingChecks_);
    }
    if (thread == CheckThread::MainQueue) {
        // The posted callbacks hold this only weakly, so those still waiting when the token
        // expires are dropped.
        std::weak_ptr<int> alive = alive_;
        for (auto& done : due)
            ServiceDelivery::Post([alive, done = std::move(done), status] {
                if (!alive.expired() && done) done(status);
            });
        return;
    }
    // Taken here so that each worker can compare its own id with the caller's.
    const std::thread::id caller = std::this_thread::get_id();
    for (auto& done : due) {
        // Capturing `done` by reference works because the worker is joined before the loop moves
        // on.
        std::thread worker([this, caller, &done, status] {
            lastOffThread_ = std::this_thread::get_id() != caller;
            if (done) done(status);
        });
        // Joining at once runs the callbacks one after another in queue order, and CompleteCheck
        // returns only when the last has finished. A callback must therefore not wait for the
        // calling thread.
        worker.join();
    }
}

void FakeAnalyticsService::ThrowOnNext(std::string message) {
    std::lock_guard lock(mutex_);
    // Arming again before the error is thrown replaces the earlier message.
    throwOnNext_ = std::move(message);
}

void FakeAnalyticsService::ThrowOnCheck(std::string message) {
    std::lock_guard lock(mutex_);
    throwOnCheck_ = std::move(message);
}

std::vector<AnalyticsEvent> FakeAnalyticsService::Events() const {
    std::lock_guard lock(mutex_);
    // Returned as a copy made under the lock, so later events don't change what the caller holds.
    return events_;
}

std::vector<std::string> FakeAnalyticsService::EventNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : events_) names.push_back(event.name);
    return names;
}

std::vector<CallLog::Call> FakeAnalyticsService::Calls() const {
    std::lock_guard lock(mutex_);
    return log_.Calls();
}

int FakeAnalyticsService::CountOf(std::string_view op) const {
    std::lock_guard lock(mutex_);
    return log_.CountOf(op);
}

int FakeAnalyticsService::PendingChecks() const {
    std::lock_guard lock(mutex_);
    // Counts checks not yet taken by CompleteCheck; callbacks already posted to the main queue are
    // no longer included.
    return static_cast<int>(pendingChecks_.size());
}

}  // namespace services
