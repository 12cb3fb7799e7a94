#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/Log.h"

// Runs one report to an outside service. A report that fails must not reach
// the game: an error it throws is logged at `level` as `failurePrefix`
// followed by the error's message, and goes no further.
class SafeReport {
public:
    template <class Report>
    static void Run(engine::LogLevel level, std::string_view failurePrefix, Report&& report) {
        try {
            std::forward<Report>(report)();
        } catch (const std::exception& error) {
            engine::Log::Write(level, std::string(failurePrefix) + error.what());
        }
    }
};
