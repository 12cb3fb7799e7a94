// One physics step of a populated world: 2,000 colliders, 200 of them
// triggers, spread over a field the size of a game world, with the contacts
// already established so the step measures begins, stays and ends as play
// would see them.

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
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

constexpr int kColliders = 2000;
constexpr int kTriggers = 200;
constexpr float kField = 120.0f;

engine::Vector3 Spot() {
    return {engine::Random::Range(-kField, kField), 0.5f, engine::Random::Range(-kField, kField)};
}

// Static boxes and spheres, trigger zones among them, and `bodies` moving
// spheres on kinematic bodies (the player and workers walking about).
void Populate(int bodies) {
    engine::Random::InitState(7);
    for (int i = 0; i < kColliders; ++i) {
        engine::GameObject* o = engine::GameObject::Create("c" + std::to_string(i));
        o->transform()->setPosition(Spot());
        const bool trigger = i % (kColliders / kTriggers) == 0;
        if (trigger) {
            auto* zone = o->AddComponent<engine::BoxCollider>();
            zone->setSize({4, 2, 4});
            zone->setIsTrigger(true);
            o->AddComponent<ContactCounter>();
        } else if (i < bodies * (kColliders / kTriggers)) {
            o->AddComponent<engine::SphereCollider>();
            o->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
        } else if (i % 2 == 0) {
            o->AddComponent<engine::SphereCollider>()->setRadius(0.6f);
        } else {
            o->AddComponent<engine::BoxCollider>()->setSize({1.5f, 1, 1.5f});
        }
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    Populate(static_cast<int>(state.range(0)));
    engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    const float dt = engine.clocks().fixedDeltaTime;
    world.Simulate(dt);
    world.AfterSimulate();
    for (auto _ : state) {
        world.Simulate(dt);
        world.AfterSimulate();
    }
    state.counters["colliders"] = static_cast<double>(world.Colliders().size());
    state.counters["contacts"] = static_cast<double>(world.triggerContactCount());
}
BENCHMARK(BM_PhysicsStep)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

// The same world falling: 200 dynamic bodies settling on a ground plane.
void BM_PhysicsStepWithFallingBodies(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    Populate(0);
    auto* ground = engine::GameObject::Create("ground")->AddComponent<engine::BoxCollider>();
    ground->setSize({2 * kField + 10, 1, 2 * kField + 10});
    ground->transform()->setPosition({0, -0.5f, 0});
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* o = engine::GameObject::Create("chunk");
        o->transform()->setPosition(Spot() + engine::Vector3(0, 3, 0));
        o->AddComponent<engine::BoxCollider>()->setSize({0.3f, 0.3f, 0.3f});
        o->AddComponent<engine::Rigidbody>();
    }
    engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    const float dt = engine.clocks().fixedDeltaTime;
    for (auto _ : state) {
        world.Simulate(dt);
        world.AfterSimulate();
    }
}
BENCHMARK(BM_PhysicsStepWithFallingBodies)->Unit(benchmark::kMicrosecond);

// A ray across the whole field, as world-space buttons cast per click.
void BM_RaycastAcrossField(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    Populate(0);
    engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    const engine::Ray ray({-kField, 0.5f, 0.3f}, {1, 0, 0});
    for (auto _ : state) {
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(
            world.Raycast(ray, 1000.0f, 0xFFFFFFFFu, engine::QueryTriggerInteraction::Ignore, &hit));
    }
}
BENCHMARK(BM_RaycastAcrossField)->Unit(benchmark::kMicrosecond);

}  // namespace
