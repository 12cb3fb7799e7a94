#pragma once

namespace app {

// SIGINT and SIGTERM as a request to quit. While an instance lives, the first
// of them only sets a flag that the frame loop reads between frames, so the
// program can quit the way the application does (focus lost, then quit) and
// keep what the game has not saved yet; a second one ends the process at
// once with the signal's default action. The previous handlers come back
// when the instance goes. One instance at a time.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The first signal caught since this instance was made, or 0.
    static int Received();
    // "SIGINT", "SIGTERM", or "a signal" for any other.
    static const char* Name(int signal);
};

}  // namespace app
