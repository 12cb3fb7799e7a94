// Navigation at world scale: a 200 x 200 world with 300 carving obstacles
// rebuilt from scratch, and 50 agents finding and walking paths across it.
// The runtime rebuilds (a building unlocked, the world grown by a ground
// tile) are measured by what the main thread spends in each frame until the
// new mesh is in: that is what a player feels.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshInstance.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSourceTag.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace {

constexpr float kWorld = 200.0f;
constexpr int kObstacles = 300;
constexpr int kAgents = 50;

struct World {
    engine::LogCapture quiet;
    engine::Engine engine;
    engine::NavMeshSurface* surface = nullptr;
    std::vector<engine::NavMeshAgent*> agents;

    World() {
        engine::Random::InitState(7);
        engine::GameObject* root = engine::GameObject::Create("World");
        surface = root->AddComponent<engine::NavMeshSurface>();
        surface->AddSource(engine::NavMeshBuildSource::Box(engine::Vector3{0, -0.5f, 0}, {kWorld, 1, kWorld}));
        for (int i = 0; i < kObstacles; ++i) {
            engine::GameObject* o = engine::GameObject::Create("obstacle");
            o->transform()->setPosition(
                {engine::Random::Range(-90.0f, 90.0f), 1, engine::Random::Range(-90.0f, 90.0f)});
            o->transform()->setEulerAngles({0, engine::Random::Range(0.0f, 90.0f), 0});
            auto* obstacle = o->AddComponent<engine::NavMeshObstacle>();
            obstacle->size = {engine::Random::Range(1.0f, 4.0f), 2, engine::Random::Range(1.0f, 4.0f)};
            obstacle->carving = true;
        }
        surface->BuildNavMesh();
    }

    void AddAgents() {
        for (int i = 0; i < kAgents; ++i) {
            engine::GameObject* o = engine::GameObject::Create("agent");
            o->transform()->setPosition({-95.0f, 0, -90.0f + 3.6f * static_cast<float>(i)});
            agents.push_back(o->AddComponent<engine::NavMeshAgent>());
        }
    }
    void SendAgentsAcross() {
        for (size_t i = 0; i < agents.size(); ++i)
            agents[i]->SetDestination({95.0f, 0, 90.0f - 3.6f * static_cast<float>(i)});
    }
};

void BM_RebuildWorldWithObstacles(benchmark::State& state) {
    World world;
    for (auto _ : state) world.surface->BuildNavMesh();
    state.counters["polygons"] = static_cast<double>(world.surface->instance()->polygonCount());
    state.counters["tiles"] = static_cast<double>(world.surface->instance()->tileCount());
}
BENCHMARK(BM_RebuildWorldWithObstacles)->Unit(benchmark::kMillisecond);

void BM_FiftyAgentsFindPathsAcross(benchmark::State& state) {
    World world;
    world.AddAgents();
    for (auto _ : state) world.SendAgentsAcross();
    int complete = 0;
    for (engine::NavMeshAgent* a : world.agents) complete += a->pathStatus() == engine::NavMeshPathStatus::Complete;
    state.counters["complete"] = complete;
    state.SetItemsProcessed(state.iterations() * kAgents);
}
BENCHMARK(BM_FiftyAgentsFindPathsAcross)->Unit(benchmark::kMillisecond);

void BM_FrameWithFiftyWalkingAgents(benchmark::State& state) {
    World world;
    world.AddAgents();
    world.SendAgentsAcross();
    world.engine.Step(0.02f);
    // Arrivals turn back, so every frame moves 50 walkers.
    for (auto _ : state) {
        for (engine::NavMeshAgent* a : world.agents)
            if (!a->hasPath()) a->SetDestination(-a->transform()->position());
        world.engine.Step(0.02f);
    }
    state.SetItemsProcessed(state.iterations() * kAgents);
}
BENCHMARK(BM_FrameWithFiftyWalkingAgents)->Unit(benchmark::kMicrosecond);

// One obstacle moved and carved again: the tiles it touches are rebuilt.
void BM_RecarveOneObstacle(benchmark::State& state) {
    World world;
    engine::GameObject* o = engine::GameObject::Create("mover");
    auto* obstacle = o->AddComponent<engine::NavMeshObstacle>();
    obstacle->carving = true;
    obstacle->carveOnlyStationary = false;
    float x = 0;
    for (auto _ : state) {
        x = x > 50 ? 0 : x + 1;
        o->transform()->setPosition({x, 1, 0});
        world.engine.Step(0.02f);
    }
}
BENCHMARK(BM_RecarveOneObstacle)->Unit(benchmark::kMillisecond);

// The main thread's own processor time, so that being pre-empted by the
// worker (or anything else on the machine) is not counted as its work.
double MainThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

// Steps frames until the surface's update is in, timing the main thread's
// part of each frame (the request itself counts towards the first).
struct FrameTimes {
    double worst = 0;
    double total = 0;
    int frames = 0;
    double request = 0;  // the call that asks for the update
    double swap = 0;  // the frame that swaps the new mesh in
};

FrameTimes RunUpdate(World& world) {
    FrameTimes times;
    double start = MainThreadMs();
    std::shared_ptr<engine::NavMeshUpdateOperation> operation = world.surface->UpdateNavMesh();
    times.request = MainThreadMs() - start;
    for (;;) {
        world.engine.Step(1.0f / 60.0f);
        const double ms = MainThreadMs() - start;
        times.worst = std::max(times.worst, ms);
        times.total += ms;
        ++times.frames;
        if (operation->isDone()) {
            times.swap = ms;
            return times;
        }
        start = MainThreadMs();
    }
}

void ReportFrames(benchmark::State& state, const std::vector<FrameTimes>& runs) {
    double worst = 0;
    double total = 0;
    double request = 0;
    double swap = 0;
    int frames = 0;
    for (const FrameTimes& t : runs) {
        worst = std::max(worst, t.worst);
        request = std::max(request, t.request);
        swap = std::max(swap, t.swap);
        total += t.total;
        frames += t.frames;
    }
    state.counters["request_ms"] = request;
    state.counters["swap_frame_ms"] = swap;
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = frames > 0 ? total / frames : 0;
    state.counters["frames_per_rebuild"] = runs.empty() ? 0 : static_cast<double>(frames) / runs.size();
}

// A building unlocked: a 6 x 3 x 6 block appears (and next time goes) on the
// ground, and the surface is rebuilt as the game asks for it.
void BM_RuntimeRebuildAfterAnUnlock(benchmark::State& state) {
    World world;
    engine::GameObject* building = engine::GameObject::Create("building", world.surface->transform());
    building->transform()->setPosition({20, 1.5f, 20});
    building->AddComponent<engine::NavMeshSourceTag>()->size = {6, 3, 6};
    building->SetActive(false);
    std::vector<FrameTimes> runs;
    for (auto _ : state) {
        building->SetActive(!building->activeSelf());
        const FrameTimes t = RunUpdate(world);
        state.SetIterationTime(t.worst / 1000.0);
        runs.push_back(t);
    }
    ReportFrames(state, runs);
    state.counters["tiles_rebuilt"] = world.surface->lastUpdateBuiltTiles();
    state.counters["tiles"] = world.surface->instance()->tileCount();
}
BENCHMARK(BM_RuntimeRebuildAfterAnUnlock)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

// The world grown at its edge by a new ground tile: every tile moves.
void BM_RuntimeRebuildOfAGrownWorld(benchmark::State& state) {
    World world;
    engine::GameObject* tile = engine::GameObject::Create("ground tile", world.surface->transform());
    tile->transform()->setPosition({105, -0.5f, 0});
    tile->AddComponent<engine::NavMeshSourceTag>()->size = {10, 1, 10};
    tile->SetActive(false);
    std::vector<FrameTimes> runs;
    for (auto _ : state) {
        tile->SetActive(!tile->activeSelf());
        const FrameTimes t = RunUpdate(world);
        state.SetIterationTime(t.worst / 1000.0);
        runs.push_back(t);
    }
    ReportFrames(state, runs);
}
BENCHMARK(BM_RuntimeRebuildOfAGrownWorld)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
