/*
 * Keeps calls in a vector in arrival order and answers queries by scanning it, matching operation
 * names exactly and with case. Queries that return a list return copies, which later records or
 * Clear do not affect.
 */
#include "services/core/CallLog.h"

#include <algorithm>
#include <utility>

namespace services {

void CallLog::Record(std::string op, std::vector<std::string> args) {
    calls_.push_back(Call{std::move(op), std::move(args)});
}

std::vector<std::string> CallLog::Ops() const {
    std::vector<std::string> ops;
    ops.reserve(calls_.size());
    for (const Call& call : calls_) ops.push_back(call.op);
    return ops;
}

int CallLog::CountOf(std::string_view op) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.op == op; }));
}

std::vector<CallLog::Call> CallLog::CallsOf(std::string_view op) const {
    std::vector<Call> out;
    for (const Call& call : calls_)
        if (call.op == op) out.push_back(call);
    return out;
}

}  // namespace services
