/*
 * Keeps delayed and repeating calls in one list and fires the due ones from RunDue. Cancelling
 * only marks an entry; marked entries, and those whose target is gone, leave the list at the start
 * and end of RunDue. A called operation may itself schedule, cancel or clear while RunDue is
 * looping.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/platform/Log.h"

namespace engine {

void InvokeScheduler::Schedule(Component& target, std::string_view name, double dueTime, float repeatRate) {
    entries_.push_back({Ref<Component>(&target), std::string(name), dueTime, repeatRate, ++nextOrder_});
}

void InvokeScheduler::Cancel(const Component& target) {
    for (Entry& e : entries_)
        if (e.target.handle() == target.handle()) e.cancelled = true;
}

void InvokeScheduler::Cancel(const Component& target, std::string_view name) {
    for (Entry& e : entries_)
        if (e.target.handle() == target.handle() && e.name == name) e.cancelled = true;
}

bool InvokeScheduler::IsPending(const Component& target) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.target.handle() == target.handle(); });
}

bool InvokeScheduler::IsPending(const Component& target, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.target.handle() == target.handle() && e.name == name;
    });
}

// Entries whose target was destroyed still count until RunDue erases them.
size_t InvokeScheduler::PendingCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled; }));
}

void InvokeScheduler::RunDue(double now) {
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.target; });
    // Each due entry fires once per frame at most, earliest first; ones
    // scheduled by the calls themselves wait for the next frame.
    std::vector<std::pair<double, uint64_t>> ordered;
    for (const Entry& e : entries_)
        if (e.due <= now) ordered.emplace_back(e.due, e.order);
    // Pairs compare by due time, then by order, so ties fire in the order they were scheduled.
    std::sort(ordered.begin(), ordered.end());
    for (const auto& due : ordered) {
        const uint64_t order = due.second;
        // Looked up afresh by order, because an earlier call may have grown or cleared the list
        // and invalidated iterators.
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.order == order; });
        if (it == entries_.end() || it->cancelled) continue;
        Component* target = it->target.get();
        if (target == nullptr) {
            it->cancelled = true;
            continue;
        }
        // The name is copied and the entry updated before the call, since the operation may leave
        // `it` dangling.
        std::string name = it->name;
        if (it->rate > 0) {
            it->due += it->rate;
            // Missed repeats are dropped: due 1.0 with rate 0.5 moves to 1.5, but if now is 3.0 it
            // becomes 3.5.
            if (it->due <= now) it->due = now + it->rate;
        } else {
            it->cancelled = true;
        }
        try {
            target->CallOperation(name);
        } catch (const std::exception& e) {
            Log::Error("[Engine]: invoked operation '" + name + "' failed: " + e.what());
        } catch (...) {
            Log::Error("[Engine]: invoked operation '" + name + "' failed");
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.target; });
}

}  // namespace engine
