#include "app/QuitSignals.h"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t g_received = 0;
struct sigaction g_previousInterrupt {};
struct sigaction g_previousTerminate {};

// Only async-signal-safe calls here.
void OnQuitSignal(int signal) {
    if (g_received != 0) {
        // Asked twice: the user does not want to wait for a clean quit.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    g_received = signal;
}

}  // namespace

QuitSignals::QuitSignals() {
    g_received = 0;
    struct sigaction action {};
    action.sa_handler = &OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Restarted system calls: a signal must not make a read or a sleep fail.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &g_previousInterrupt);
    sigaction(SIGTERM, &action, &g_previousTerminate);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &g_previousInterrupt, nullptr);
    sigaction(SIGTERM, &g_previousTerminate, nullptr);
}

int QuitSignals::Received() { return g_received; }

const char* QuitSignals::Name(int signal) {
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    default:
        return "a signal";
    }
}

}  // namespace app
