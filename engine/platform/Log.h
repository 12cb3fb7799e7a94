#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 3 };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The one log of the process. Lines below the minimum level are dropped;
// `SetEnabled(false)` silences everything (the global switch). A capture
// collects entries for tests instead of (or as well as) printing them.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Echo to stdout/stderr; tests usually turn this off while capturing.
    static void SetEcho(bool echo);

    static const char* LevelName(LogLevel level);
    // Parses "info", "warning", "error", "none"; false when unknown.
    static bool ParseLevel(std::string_view text, LogLevel& out);
};

// Collects every line written while it lives (whatever the minimum level).
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear();

private:
    friend class Log;
    void Add(LogLevel level, std::string_view message);
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    bool previousEcho_;
};

}  // namespace engine
