/*
 * Keeps a list of registered items with their expiry times and sweeps it from a coroutine that
 * checks the clock each frame. Initialise starts the coroutine; Unload stops it and empties the
 * list. Sweep disables expired cases, which notifies their items, and then erases the disabled
 * ones, including those the items marked themselves.
 */
#include "game/navigation/WorldItemCollector.h"

#include <algorithm>

#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "game/core/tween/Tween.h"

namespace Veltrane {

std::vector<std::shared_ptr<WorldItemCollectorCase>> WorldItemCollector::itemGarbageCollector;
engine::RoutineHandle WorldItemCollector::itemGarbageCoroutine;
bool WorldItemCollector::isRunning = false;

namespace {

// Ties the flag to the life of the coroutine's frame: the loop in SweepRoutine has no exit, so the
// flag falls when the frame is destroyed.
struct RunningFlag {
    bool& flag;
    explicit RunningFlag(bool& f) : flag(f) { flag = true; }
    ~RunningFlag() { flag = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;
};

}  // namespace

void WorldItemCollector::Initialise() {
    // A world loaded over another one's sweep restarts it.
    if (isRunning && itemGarbageCoroutine) Tween::StopCustomCoroutine(itemGarbageCoroutine);
    itemGarbageCoroutine = Tween::InvokeCoroutine(SweepRoutine());
}

void WorldItemCollector::Unload() {
    if (isRunning && itemGarbageCoroutine) Tween::StopCustomCoroutine(itemGarbageCoroutine);
    itemGarbageCoroutine = {};
    itemGarbageCollector.clear();
}

std::shared_ptr<WorldItemCollectorCase> WorldItemCollector::RegisterGameObject(IWorldItemCollector* item,
                                                                               float lifetime) {
    // Registered at 100 s with a lifetime of 30 s, an item expires at 130 s and goes with the
    // first sweep after that.
    auto registered = std::make_shared<WorldItemCollectorCase>(item, engine::Time::realtimeSinceStartup() + lifetime);
    itemGarbageCollector.push_back(registered);
    return registered;
}

engine::Routine WorldItemCollector::SweepRoutine() {
    RunningFlag running(isRunning);
    float next = engine::Time::realtimeSinceStartup() + GARBAGE_COLLECT_COOLDOWN;
    for (;;) {
        co_await engine::Wait::NextFrame();
        const float now = engine::Time::realtimeSinceStartup();
        if (now <= next) continue;
        Sweep(now);
        // Counted from the actual sweep: one due at 15 s but run at 15.2 s puts the next at 25.2
        // s.
        next = now + GARBAGE_COLLECT_COOLDOWN;
    }
}

void WorldItemCollector::Sweep(float now) {
    // A copy: an item told it is collected may register or mark cases.
    const std::vector<std::shared_ptr<WorldItemCollectorCase>> cases = itemGarbageCollector;
    // The check is made at each entry's turn, so a case marked by an item notified earlier in this
    // loop is skipped.
    for (const auto& entry : cases)
        if (!entry->IsDisabled() && entry->DisableTime() < now) entry->Disable();
    std::erase_if(itemGarbageCollector, [](const auto& entry) { return entry->IsDisabled(); });
}

namespace {

const engine::ResetHook kResetHook{"WorldItemCollector", &WorldItemCollector::Unload};

}  // namespace

}  // namespace Veltrane
