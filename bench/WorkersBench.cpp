// One frame of the demo world, first as it is, then with ten workers that
// gather anywhere in the clearing.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "content/ContentRegistry.h"
#include "content/game/GameScene.h"
#include "content/worlds/elements/HelperBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "game/core/save/SaveController.h"
#include "game/core/tween/Tween.h"
#include "game/navigation/NavMeshController.h"
#include "game/sources/ResourceSourceBehavior.h"
#include "game/workers/HelperBehavior.h"
#include "game/world/BaseWorldBehavior.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Both benchmarks share one of these, so it holds a whole running game: a data folder, an engine
// and the loaded scene. Members are built in the order declared, so the log capture is in place
// before the engine exists and is still there while the engine is destroyed.
class WorkingGame {
public:
    // The process id in the folder name keeps two runs at the same time from sharing a data
    // folder.
    WorkingGame()
        : folder(std::filesystem::temp_directory_path() / ("veltrane-workers-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        engine::Application::SetDataPath(folder);
        content::ContentRegistry::RegisterScenes(engine);
        engine::GameObject* framework = engine::GameObject::Create("[Framework]");
        // Marked before LoadScene below, so that the tween component on this object outlives the
        // scene change.
        engine.KeepAcrossLoads(framework);
        framework->AddComponent<Veltrane::Tween>()->Initialise(300, 30, 30, false);
        Veltrane::SaveController::Initialise(false);
        engine.LoadScene(content::GameScene::kName);
        // Stops after 1000 frames, about 16.7 seconds of game time, even if the mesh is not ready,
        // so set-up cannot hang here.
        for (int i = 0; i < 1000 && !Veltrane::NavMeshController::IsNavMeshCalculated(); ++i) engine.Step(kFrame);
        Steps(600);  // the workers find their first tasks and set off
    }
    ~WorkingGame() {
        // Saves still being written have to finish first, or a late write could land in the folder
        // while it is being deleted.
        Veltrane::SaveController::WaitForPendingWrites();
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }

    // Ten workers in the world, free to gather anywhere.
    void AddWorkers() {
        // The world is reached through the source linked to it. If the tree or its world is not
        // found, no worker is added.
        engine::GameObject* tree = engine::GameObject::Find("Tree 1");
        auto* world =
            tree != nullptr ? tree->GetComponent<Veltrane::ResourceSourceBehavior>()->LinkedWorldBehavior() : nullptr;
        if (world == nullptr) return;
        engine::GameObject* group = engine::GameObject::Create(content::HelperBuilder::kGroup, world->transform());
        using Veltrane::HelperTaskType;
        for (int i = 0; i < 10; ++i) {
            // The workers stand in a row along x, 1.5 apart: worker 0 at -7.0, worker 9 at -7.0 +
            // 13.5 = 6.5, all at z -12.
            content::HelperSettings settings{"bench" + std::to_string(i),
                                             {-7.0f + 1.5f * static_cast<float>(i), 0.0f, -12.0f},
                                             HelperTaskType::Gathering | HelperTaskType::Storing,
                                             5,
                                             0.0f};
            engine::GameObject* object = content::HelperBuilder::Build(group->transform(), settings);
            auto* helper = object->GetComponent<Veltrane::HelperBehavior>();
            // The world was loaded before these workers existed, so both events are passed on by
            // hand, once the link to the world is set.
            helper->SetLinkedWorldBehavior(world);
            helper->OnWorldLoaded();
            helper->OnNavMeshInitialised();
        }
        Steps(600);
    }

    static WorkingGame& Shared() {
        // Built on the first call, which both benchmarks make before their timed loop, so the
        // set-up is not measured.
        static WorkingGame game;
        return game;
    }

    engine::LogCapture quiet;
    std::filesystem::path folder;
    engine::Engine engine;
};

void BM_DemoWorldFrame(benchmark::State& state) {
    WorkingGame& game = WorkingGame::Shared();
    for (auto _ : state) game.engine.Step(kFrame);
}
BENCHMARK(BM_DemoWorldFrame)->Unit(benchmark::kMicrosecond);

void BM_DemoWorldFrameWithTenWorkers(benchmark::State& state) {
    WorkingGame& game = WorkingGame::Shared();
    // The library may call this function several times while it settles on an iteration count; the
    // flag keeps the shared world at ten extra workers instead of adding ten per call.
    static bool added = false;
    if (!added) {
        game.AddWorkers();
        added = true;
    }
    for (auto _ : state) game.engine.Step(kFrame);
}
// Registered after the plain frame because the workers stay in the shared game: run first, this
// one would leave them in the other's measurement.
BENCHMARK(BM_DemoWorldFrameWithTenWorkers)->Unit(benchmark::kMicrosecond);

}  // namespace
