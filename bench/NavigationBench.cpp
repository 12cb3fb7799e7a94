// Navigation at world scale: a 200 x 200 world with 300 carving obstacles
// rebuilt from scratch, and 50 agents finding and walking paths across it.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshInstance.h"
#include "engine/navigation/NavMeshObstacle.h"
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

}  // namespace
