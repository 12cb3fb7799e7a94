// One frame of a busy scene: many components with frame callbacks, many
// routines waiting a frame at a time.

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void OnFrame() override { angle += 1.0f; }
};

struct Waiter : engine::Component {
    int resumes = 0;
};

// Never finishes: each pass counts one resume and suspends until the next frame. The coroutine
// holds only a reference, so w must outlive it.
engine::Routine Loop(Waiter& w) {
    for (;;) {
        ++w.resumes;
        co_await engine::Wait::NextFrame();
    }
}

// The first argument is the number of Spinner objects, the second the number of waiting routines,
// one per object: 10000 and 1000 count as 11000 items per iteration.
void BM_FrameWithComponentsAndRoutines(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    const int components = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    for (int i = 0; i < components; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    for (int i = 0; i < routines; ++i) {
        Waiter* w = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
        w->StartRoutine(Loop(*w));
    }
    // One untimed step, so that work done only in the first frame stays out of the measurement.
    engine.Step(0.016f);
    for (auto _ : state) engine.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * (components + routines));
}

BENCHMARK(BM_FrameWithComponentsAndRoutines)->Args({10000, 1000})->Args({1000, 100})->Unit(benchmark::kMicrosecond);

}  // namespace
