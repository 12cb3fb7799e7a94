// One frame of the demo world as the program plays it, with the player
// walking back and forth across the clearing under the keyboard: the frame
// loop, physics, the player's movement and water checks, the resource
// sources, the active mission's checks and the day and night cycle.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>

#include "content/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "game/core/save/SaveController.h"
#include "game/navigation/NavMeshController.h"
#include "game/world/WorldController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Two seconds north, two seconds south.
constexpr int kFramesPerLeg = 120;

// The program's start in a data folder of its own, run until the demo world
// stands with its player on a built navigation mesh.
class RunningGame {
public:
    RunningGame() : folder(std::filesystem::temp_directory_path() / "veltrane-frame-bench") {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::SetDataPath(folder);
        content::ContentRegistry::RegisterScenes(engine);
        engine.LoadScene(0);
        for (int i = 0; i < 3000 && !Ready(); ++i) engine.Step(kFrame);
    }
    ~RunningGame() {
        Veltrane::SaveController::WaitForPendingWrites();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    static bool Ready() {
        return Veltrane::WorldController::CurrentPlayer && Veltrane::NavMeshController::IsNavMeshCalculated();
    }

    static RunningGame& Shared() {
        static RunningGame game;
        return game;
    }

    engine::LogCapture quiet;
    std::filesystem::path folder;
    engine::Engine engine;
};

void BM_DemoWorldFrameWithThePlayerWalking(benchmark::State& state) {
    RunningGame& game = RunningGame::Shared();
    if (!RunningGame::Ready()) {
        state.SkipWithError("the demo world did not come up");
        return;
    }
    engine::Keyboard& keys = engine::InputSystem::Current().keyboard();
    long frame = 0;
    for (auto _ : state) {
        const bool north = (frame / kFramesPerLeg) % 2 == 0;
        keys.SetKey(engine::Key::W, north);
        keys.SetKey(engine::Key::S, !north);
        game.engine.Step(kFrame);
        ++frame;
    }
    keys.SetKey(engine::Key::W, false);
    keys.SetKey(engine::Key::S, false);
}

BENCHMARK(BM_DemoWorldFrameWithThePlayerWalking)->Unit(benchmark::kMicrosecond);

}  // namespace
