// The whole program's road: content/scripts/main-road.txt played from
// start-up for 390 s, past the road's last line, frames unpaced, as a first
// run on a new device plays it (a fresh data folder and a fresh process state
// each time). Whatever the script holds is played, so the figure follows the road
// as it grows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/Program.h"
#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace {

constexpr double kRoadSeconds = 390.0;

void BM_MainRoad(benchmark::State& state) {
    engine::LogCapture quiet;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("veltrane-road-bench-" + std::to_string(::getpid()));
    app::ProgramOptions options;
    options.dataDir = folder;
    options.inputScript = std::filesystem::path(VELTRANE_SOURCE_DIR) / "content" / "scripts" / "main-road.txt";
    options.seconds = kRoadSeconds;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        engine::ResetRegistry::ResetAll();
        engine::Log::SetMinimumLevel(engine::LogLevel::None);  // as --log-level none
        state.ResumeTiming();

        app::Program program(options);
        if (program.Start()) {
            state.SkipWithError("the program did not start");
            break;
        }
        while (program.StepFrame()) ++frames;
        engine::Scene* active = program.engine().activeScene();
        const bool inTheGame = active != nullptr && active->name() == "Game";
        program.Finish();
        if (!inTheGame) {
            state.SkipWithError("the road did not reach the game scene");
            break;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    engine::ResetRegistry::ResetAll();
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_MainRoad)->Unit(benchmark::kMillisecond);

}  // namespace
