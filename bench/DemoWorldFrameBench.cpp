// One frame of the demo world as the program plays it, with the player
// walking back and forth across the clearing under the keyboard: the frame
// loop, physics, the player's movement and water checks, the resource
// sources, the active mission's checks and the day and night cycle.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/Program.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/Log.h"
#include "game/core/save/SaveController.h"
#include "game/navigation/NavMeshController.h"
#include "game/world/WorldController.h"

namespace {

// Two seconds north, two seconds south.
constexpr int kFramesPerLeg = 120;
// The way into the game takes about 22 s, 1300 frames.
constexpr int kMaxFramesToTheGame = 6000;

// The program started in a data folder of its own, with the script that
// plays its way in as a player does (the consent's OK, then play at the main
// menu), run until the demo world stands with its player on a built
// navigation mesh.
class RunningGame {
public:
    RunningGame()
        : folder(std::filesystem::temp_directory_path() / ("veltrane-frame-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        app::ProgramOptions options;
        options.dataDir = folder;
        options.inputScript = std::filesystem::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "play.txt";
        options.seconds = 1e9;  // the benchmark decides how long it runs
        program = std::make_unique<app::Program>(options);
        if (program->Start()) return;
        started = true;
        for (int i = 0; i < kMaxFramesToTheGame && !Ready(); ++i) program->StepFrame();
    }
    ~RunningGame() {
        if (started) program->Finish();
        Veltrane::SaveController::WaitForPendingWrites();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    bool Ready() const {
        return started && Veltrane::WorldController::CurrentPlayer &&
            Veltrane::NavMeshController::IsNavMeshCalculated();
    }

    static RunningGame& Shared() {
        static RunningGame game;
        return game;
    }

    engine::LogCapture quiet;
    std::filesystem::path folder;
    std::unique_ptr<app::Program> program;
    bool started = false;
};

void BM_DemoWorldFrameWithThePlayerWalking(benchmark::State& state) {
    RunningGame& game = RunningGame::Shared();
    if (!game.Ready()) {
        state.SkipWithError("the demo world did not come up");
        return;
    }
    engine::Keyboard& keys = engine::InputSystem::Current().keyboard();
    long frame = 0;
    for (auto _ : state) {
        const bool north = (frame / kFramesPerLeg) % 2 == 0;
        keys.SetKey(engine::Key::W, north);
        keys.SetKey(engine::Key::S, !north);
        game.program->StepFrame();
        ++frame;
    }
    keys.SetKey(engine::Key::W, false);
    keys.SetKey(engine::Key::S, false);
}

BENCHMARK(BM_DemoWorldFrameWithThePlayerWalking)->Unit(benchmark::kMicrosecond);

}  // namespace
