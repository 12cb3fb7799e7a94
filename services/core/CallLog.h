#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

// The ordered record of the calls a fake received, so that a test can check
// what reached the service and in which order.
class CallLog {
public:
    struct Call {
        std::string op;
        std::vector<std::string> args;
    };

    void Record(std::string op, std::vector<std::string> args = {});
    const std::vector<Call>& Calls() const { return calls_; }
    // The operation names only, in call order.
    std::vector<std::string> Ops() const;
    int CountOf(std::string_view op) const;
    // The calls of one operation, in order.
    std::vector<Call> CallsOf(std::string_view op) const;
    void Clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
};

}  // namespace services
