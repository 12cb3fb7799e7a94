// The collision world under the load of a populated game world: colliders
// spread over a field at the density of a play area (2,000 on a 240 x 240
// field), one in ten a trigger zone, with the contacts already established so
// a step measures begins, stays and ends as play would see them.
//
// Worlds of 2,000 and 20,000 colliders keep the same density (the larger
// field is wider), so a query or a step that touches the same few colliders
// should cost the same in both: what grows with the world is what a scan of
// every collider would pay.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace {

struct ContactCounter : engine::Component {
    int reports = 0;
    void OnTriggerBegin(engine::Collider&) override { ++reports; }
    void OnTriggerStay(engine::Collider&) override { ++reports; }
    void OnTriggerEnd(engine::Collider&) override { ++reports; }
};

constexpr int kBaseColliders = 2000;
constexpr float kBaseField = 120.0f;  // half the side of the field of 2,000

float FieldFor(int colliders) {
    return kBaseField * std::sqrt(static_cast<float>(colliders) / static_cast<float>(kBaseColliders));
}

engine::Vector3 Spot(float field) {
    return {engine::Random::Range(-field, field), 0.5f, engine::Random::Range(-field, field)};
}

struct World {
    float field = kBaseField;
    std::vector<engine::Rigidbody*> walkers;
};

// Static boxes and spheres, `triggers` trigger zones spread among them, and
// `bodies` spheres on kinematic bodies (the player and workers walking about).
World Populate(int colliders, int triggers, int bodies) {
    engine::Random::InitState(7);
    World world;
    world.field = FieldFor(colliders);
    const int triggerEvery = colliders / triggers;
    for (int i = 0; i < colliders; ++i) {
        engine::GameObject* o = engine::GameObject::Create("c" + std::to_string(i));
        o->transform()->setPosition(Spot(world.field));
        const bool trigger = i % triggerEvery == 0;
        if (trigger) {
            auto* zone = o->AddComponent<engine::BoxCollider>();
            zone->setSize({4, 2, 4});
            zone->setIsTrigger(true);
            o->AddComponent<ContactCounter>();
        } else if (static_cast<int>(world.walkers.size()) < bodies) {
            o->AddComponent<engine::SphereCollider>();
            auto* body = o->AddComponent<engine::Rigidbody>();
            body->setIsKinematic(true);
            world.walkers.push_back(body);
        } else if (i % 2 == 0) {
            o->AddComponent<engine::SphereCollider>()->setRadius(0.6f);
        } else {
            o->AddComponent<engine::BoxCollider>()->setSize({1.5f, 1, 1.5f});
        }
    }
    return world;
}

// Query spots and directions drawn once, so every query lands somewhere new
// instead of repeating one path through warm caches.
std::vector<engine::Ray> QueryRays(float field, int count) {
    std::vector<engine::Ray> rays;
    engine::Random::InitState(11);
    for (int i = 0; i < count; ++i) {
        const float angle = engine::Random::Range(0.0f, 6.2831853f);
        rays.emplace_back(Spot(field * 0.8f), engine::Vector3(std::cos(angle), 0.0f, std::sin(angle)));
    }
    return rays;
}

void StepOnce(engine::Engine& engine) {
    engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    const float dt = engine.clocks().fixedDeltaTime;
    world.Simulate(dt);
    world.AfterSimulate();
}

// One step of a world where nothing moves: arguments are colliders, then
// kinematic bodies; 200 triggers either way.
void BM_PhysicsStep(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    Populate(static_cast<int>(state.range(0)), 200, static_cast<int>(state.range(1)));
    StepOnce(engine);
    for (auto _ : state) StepOnce(engine);
    engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    state.counters["colliders"] = static_cast<double>(world.Colliders().size());
    state.counters["contacts"] = static_cast<double>(world.triggerContactCount());
}
BENCHMARK(BM_PhysicsStep)
    ->Args({2000, 0})
    ->Args({2000, 50})
    ->Args({20000, 0})
    ->Args({20000, 50})
    ->Unit(benchmark::kMicrosecond);

// The bodies walk: each step every kinematic body moves a little, in and out
// of trigger zones, as the player and the workers do.
void BM_PhysicsStepWithWalkers(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    World world = Populate(static_cast<int>(state.range(0)), 200, 50);
    StepOnce(engine);
    int tick = 0;
    for (auto _ : state) {
        const float phase = 0.05f * static_cast<float>(++tick);
        for (size_t i = 0; i < world.walkers.size(); ++i) {
            engine::Rigidbody* body = world.walkers[i];
            const engine::Vector3 sway(0.08f * std::cos(phase + static_cast<float>(i)), 0.0f,
                                       0.08f * std::sin(phase + static_cast<float>(i)));
            body->MovePosition(body->position() + sway);
        }
        StepOnce(engine);
    }
}
BENCHMARK(BM_PhysicsStepWithWalkers)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The same world falling: 200 dynamic bodies settling on a ground plane.
void BM_PhysicsStepWithFallingBodies(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    World world = Populate(kBaseColliders, 200, 0);
    auto* ground = engine::GameObject::Create("ground")->AddComponent<engine::BoxCollider>();
    ground->setSize({2 * world.field + 10, 1, 2 * world.field + 10});
    ground->transform()->setPosition({0, -0.5f, 0});
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* o = engine::GameObject::Create("chunk");
        o->transform()->setPosition(Spot(world.field) + engine::Vector3(0, 3, 0));
        o->AddComponent<engine::BoxCollider>()->setSize({0.3f, 0.3f, 0.3f});
        o->AddComponent<engine::Rigidbody>();
    }
    for (auto _ : state) StepOnce(engine);
}
BENCHMARK(BM_PhysicsStepWithFallingBodies)->Unit(benchmark::kMicrosecond);

// A ray across the whole field, as world-space buttons cast per click.
void BM_RaycastAcrossField(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    Populate(kBaseColliders, 200, 0);
    engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    const engine::Ray ray({-kBaseField, 0.5f, 0.3f}, {1, 0, 0});
    for (auto _ : state) {
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(
            world.Raycast(ray, 1000.0f, 0xFFFFFFFFu, engine::QueryTriggerInteraction::Ignore, &hit));
    }
}
BENCHMARK(BM_RaycastAcrossField)->Unit(benchmark::kMicrosecond);

// A 20-unit ray from a random spot in a random direction: what a worker, an
// enemy or the camera casts. Argument: colliders in the world.
void BM_Raycast(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    World world = Populate(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) / 10, 0);
    const std::vector<engine::Ray> rays = QueryRays(world.field, 256);
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        engine::RaycastHit hit;
        const bool found = engine::Physics::Raycast(rays[next++ % rays.size()], hit, 20.0f);
        hits += found ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// A sphere of radius 3 at a random spot: what a picker or an explosion asks.
void BM_OverlapSphere(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    World world = Populate(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) / 10, 0);
    const std::vector<engine::Ray> spots = QueryRays(world.field, 256);
    size_t next = 0;
    size_t found = 0;
    for (auto _ : state) {
        const std::vector<engine::Collider*> touching =
            engine::Physics::OverlapSphere(spots[next++ % spots.size()].origin, 3.0f);
        found += touching.size();
        benchmark::DoNotOptimize(touching.data());
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapSphere)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// A 30-unit sphere cast of radius 0.5, as a character checks its way ahead.
void BM_SphereCast(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    World world = Populate(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) / 10, 0);
    const std::vector<engine::Ray> rays = QueryRays(world.field, 256);
    size_t next = 0;
    for (auto _ : state) {
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(engine::Physics::SphereCast(rays[next++ % rays.size()], 0.5f, hit, 30.0f));
    }
}
BENCHMARK(BM_SphereCast)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
