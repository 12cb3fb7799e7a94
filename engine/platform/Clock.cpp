/*
 * Gives the time either as the system clock plus a shift or as a fixed moment that moves only when
 * told to, and adds a separate offset for local time. One mutex guards this state, so each method
 * locks it for its own short access.
 */
#include "engine/platform/Clock.h"

#include "engine/core/ResetRegistry.h"

#include <ctime>
#include <mutex>

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    bool fixed = false;
    Clock::TimePoint fixedUtc{};
    Clock::Duration shift{};
    std::chrono::minutes localOffset = Clock::SystemLocalOffset();
};

ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

std::chrono::minutes Clock::SystemLocalOffset() {
    // Worked out once and kept, so a daylight saving change while the program runs is not
    // followed. 19800 seconds east of UTC become 330 minutes; a failed lookup counts as UTC.
    static const std::chrono::minutes offset = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        if (localtime_r(&now, &local) == nullptr) return std::chrono::minutes{0};
        return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds{local.tm_gmtoff});
    }();
    return offset;
}

Clock::TimePoint Clock::UtcNow() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.fixed) return state.fixedUtc;
    return std::chrono::system_clock::now() + state.shift;
}

Clock::TimePoint Clock::Now() {
    // Takes no lock itself: both calls lock the mutex, which is not recursive.
    const TimePoint utc = UtcNow();
    return utc + LocalOffset();
}

void Clock::SetFixedUtc(TimePoint utc) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.fixed = true;
    state.fixedUtc = utc;
}

void Clock::Advance(Duration amount) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    // A shift made while fixed would not show, so the fixed moment itself moves.
    if (state.fixed) {
        state.fixedUtc += amount;
    } else {
        state.shift += amount;
    }
}

void Clock::UseSystemClock() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.fixed = false;
    // Earlier advances are forgotten, but a local offset that was set stays.
    state.shift = Duration::zero();
}

bool Clock::IsFixed() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    return state.fixed;
}

void Clock::SetLocalOffset(std::chrono::minutes offset) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.localOffset = offset;
}

std::chrono::minutes Clock::LocalOffset() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    return state.localOffset;
}

void Clock::Reset() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.fixed = false;
    state.fixedUtc = {};
    state.shift = Duration::zero();
    // Can be called under the lock because it does not take the mutex.
    state.localOffset = SystemLocalOffset();
}

namespace {

const ResetHook kResetHook{"Clock", &Clock::Reset};

}  // namespace

}  // namespace engine
