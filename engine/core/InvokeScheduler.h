#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// Delayed calls of a component's named operations, in scaled time.
class InvokeScheduler {
public:
    void Schedule(Component& target, std::string_view name, double dueTime, float repeatRate);
    void Cancel(const Component& target);
    void Cancel(const Component& target, std::string_view name);
    bool IsPending(const Component& target) const;
    bool IsPending(const Component& target, std::string_view name) const;
    // Calls every invocation due at `now`, earliest first.
    void RunDue(double now);
    void Clear() { entries_.clear(); }
    size_t PendingCount() const;

private:
    struct Entry {
        Ref<Component> target;
        std::string name;
        double due;
        float rate;  // > 0 repeats
        uint64_t order;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    uint64_t nextOrder_ = 0;
};

}  // namespace engine
