// Loading and unloading the demo world inside the game scene: the world
// scene's build and wake with the player's spawn, the navigation-mesh build
// that follows, and the unload that clears it all away again.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "content/ContentRegistry.h"
#include "content/game/GameScene.h"
#include "content/worlds/DemoWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "game/controller/GameController.h"
#include "game/core/save/SaveController.h"
#include "game/core/tween/Tween.h"
#include "game/navigation/NavMeshController.h"
#include "game/world/WorldController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The framework and the game scene with its world loaded, in a data folder of
// its own.
class LoadedGame {
public:
    LoadedGame()
        : folder(std::filesystem::temp_directory_path() / ("veltrane-world-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        engine::Application::SetDataPath(folder);
        content::ContentRegistry::RegisterScenes(engine);
        engine::GameObject* framework = engine::GameObject::Create("[Framework]");
        engine.KeepAcrossLoads(framework);
        framework->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
        Veltrane::SaveController::Initialise(false);
        engine.LoadScene(content::GameScene::kName);
        StepUntil([] { return Veltrane::NavMeshController::IsNavMeshCalculated(); });
    }
    ~LoadedGame() {
        Veltrane::SaveController::WaitForPendingWrites();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 1000 && !done(); ++i) engine.Step(kFrame);
    }
    bool WorldLoaded() const { return engine.GetSceneByName(content::DemoWorld::kSceneName) != nullptr; }

    void Unload() {
        bool unloaded = false;
        Veltrane::GameController::UnloadWorld([&] { unloaded = true; });
        StepUntil([&] { return unloaded; });
    }
    void RequestLoad() {
        const Veltrane::WorldData* world = Veltrane::WorldController::worldController->GetWorldData(0);
        Veltrane::WorldController::worldController->LoadWorld(*world);
    }

    // One game for every benchmark of the program: the framework's services
    // are process-wide and come up once, as in the game. Each benchmark leaves
    // the world loaded, as it found it.
    static LoadedGame& Shared() {
        static LoadedGame game;
        return game;
    }

    engine::LogCapture quiet;
    std::filesystem::path folder;
    engine::Engine engine;
};

// A whole cycle as a world switch does it, without the overlay's waits.
void BM_DemoWorldLoadAndUnload(benchmark::State& state) {
    LoadedGame& game = LoadedGame::Shared();
    for (auto _ : state) {
        game.Unload();
        game.RequestLoad();
        game.StepUntil([] { return Veltrane::NavMeshController::IsNavMeshCalculated(); });
    }
}

// Times one stretch of the cycle by hand: the rest of the cycle, which puts
// the world back where the stretch starts, is far longer than the stretch.
template <class F>
void TimeStretch(benchmark::State& state, F&& stretch) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    stretch();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
}

// The frame in which the world scene is built and wakes: its root sets the
// world up and spawns the player.
void BM_DemoWorldSceneActivation(benchmark::State& state) {
    LoadedGame& game = LoadedGame::Shared();
    for (auto _ : state) {
        game.Unload();
        game.RequestLoad();
        game.engine.Step(kFrame);  // the background load climbs
        TimeStretch(state, [&] { game.StepUntil([&] { return game.WorldLoaded(); }); });
        game.StepUntil([] { return Veltrane::NavMeshController::IsNavMeshCalculated(); });
    }
}

// The navigation-mesh build of the demo world once it is set up.
void BM_DemoWorldNavMeshBuild(benchmark::State& state) {
    LoadedGame& game = LoadedGame::Shared();
    for (auto _ : state) {
        game.Unload();
        game.RequestLoad();
        game.StepUntil([&] { return game.WorldLoaded(); });
        TimeStretch(state, [&] { game.StepUntil([] { return Veltrane::NavMeshController::IsNavMeshCalculated(); }); });
    }
}

// Tearing the world down until its scene is gone.
void BM_DemoWorldUnload(benchmark::State& state) {
    LoadedGame& game = LoadedGame::Shared();
    for (auto _ : state) {
        TimeStretch(state, [&] { game.Unload(); });
        game.RequestLoad();
        game.StepUntil([] { return Veltrane::NavMeshController::IsNavMeshCalculated(); });
    }
}

BENCHMARK(BM_DemoWorldLoadAndUnload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoWorldSceneActivation)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoWorldNavMeshBuild)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoWorldUnload)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
