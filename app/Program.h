#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>

#include "app/InputScript.h"
#include "app/ProgramOptions.h"
#include "app/QuitSignals.h"

namespace engine {
class Engine;
}

namespace app {

// The `veltrane` program: boots build index 0 and runs the frame loop until
// the time is up or the game quits. SIGINT and SIGTERM quit the way the
// application quits on a device: focus goes first, so the save store writes
// what is dirty, then the loop ends and the program exits 0.
class Program {
public:
    explicit Program(ProgramOptions options);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The whole program, from the command line to the exit code.
    static int Main(int argc, const char* const argv[], std::ostream& output, std::ostream& errors);

    int Run();

    // The parts of Run, for tests that act on the game while it runs.
    // Prepares the data folder, the input script and the engine and loads the
    // first scene; an exit code when it cannot.
    std::optional<int> Start();
    // Runs one frame; false, without running one, once the run is over.
    bool StepFrame();
    // Ends the run (the engine goes, so pending saves are written) and gives
    // the exit code.
    int Finish();

    engine::Engine& engine() { return *engine_; }

private:
    bool TimeIsUp() const;
    bool QuitAsked() const;
    void EndRun();
    void LoseFocusBeforeQuitting();
    void FollowScenesWithTheScript();

    ProgramOptions options_;
    QuitSignals quitSignals_;
    std::optional<InputScript> inputScript_;
    std::unique_ptr<engine::Engine> engine_;
    std::chrono::steady_clock::time_point nextFrame_;
    bool ended_ = false;
};

}  // namespace app
