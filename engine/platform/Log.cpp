/*
 * Sends each log message first to the registered captures and then, if the filters let it through,
 * to the console as one flushed line. The settings and the capture list live in one function-local
 * static, so logging works even from static initialisers in other files. A capture registers
 * itself in its constructor and leaves in its destructor, switching the shared echo for its
 * lifetime. One mutex guards the list and keeps lines whole, and each capture has a second one for
 * its entries.
 */
#include "engine/platform/Log.h"

#include <atomic>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::atomic<int> minimum{static_cast<int>(LogLevel::Info)};
    std::atomic<bool> enabled{true};
    std::atomic<bool> echo{true};
    std::vector<LogCapture*> captures;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

// Captures come before the filters, so they receive lines that a disabled log or a high minimum
// hides from the console. Locks are taken in the order state, then capture; code holding a
// capture's mutex must not log, or it could deadlock.
void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    for (LogCapture* capture : state.captures) capture->Add(level, message);
    // With the minimum at Warning (1), Info (0) stops here; at None (3) even Error (2) does.
    if (!state.enabled.load() || static_cast<int>(level) < state.minimum.load()) return;
    if (!state.echo.load()) return;
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    // The explicit precision is needed because a string_view need not end in a null.
    std::fprintf(out, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    std::fflush(out);
}

void Log::SetMinimumLevel(LogLevel level) { State().minimum = static_cast<int>(level); }
LogLevel Log::MinimumLevel() { return static_cast<LogLevel>(State().minimum.load()); }
void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled.load(); }
void Log::SetEcho(bool echo) { State().echo = echo; }

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::None:
        return "none";
    }
    return "?";
}

// Exact, case-sensitive match; `out` is left untouched when nothing matches.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::None}) {
        if (text == LevelName(level)) {
            out = level;
            return true;
        }
    }
    return false;
}

LogCapture::LogCapture(bool echo) : previousEcho_(State().echo.load()) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
    state.echo = echo;
}

// Taking the state mutex waits for a Write in progress, so no other thread is still adding to this
// capture when its members go. Overlapping captures must end in reverse order of creation, since
// each puts back the echo it found.
LogCapture::~LogCapture() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, this);
    state.echo = previousEcho_;
}

void LogCapture::Add(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(message)});
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const LogEntry& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const LogEntry& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const LogEntry& e : entries_) n += e.level == level;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
