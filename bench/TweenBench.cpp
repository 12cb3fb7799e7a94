// The tween engine's frame list under load: many running cases advanced each
// frame, and many cases started and killed each frame (slot churn, deferred
// removal and compaction).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/core/tween/Tween.h"

namespace {

using Veltrane::Tween;

constexpr float kFrame = 1.0f / 60.0f;

// Removes any earlier tween object before making a new one, so each run starts with an empty list.
// Needs a living engine, because the new component sits on a game object.
Tween* StartEngine() {
    Tween::DestroyObject();
    Tween* tween = engine::GameObject::Create("[Tween]")->AddComponent<Tween>();
    tween->Initialise(300, 30, 0, false);
    return tween;
}

void BM_UpdateRunningCases(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    StartEngine();
    const int cases = static_cast<int>(state.range(0));
    // The callbacks hold a reference to sink, which is destroyed before engine, so no step may run
    // after this function ends.
    float sink = 0.0f;
    for (int i = 0; i < cases; ++i) {
        // A duration of 1.0e9 seconds against frames of 1/60 second: no case finishes during the
        // run, and the load stays constant.
        Tween::DoFloat(0.0f, 1.0f, 1.0e9f, [&sink](float v) { sink += v; })->SetEasing(Veltrane::Ease::Type::QuadOut);
    }
    engine.Step(kFrame);
    for (auto _ : state) {
        engine.Step(kFrame);
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * cases);
    Tween::DestroyObject();
}
BENCHMARK(BM_UpdateRunningCases)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StartAndKillCases(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    StartEngine();
    const int cases = static_cast<int>(state.range(0));
    // A few long-lived cases below the churn, so compaction has work to do.
    for (int i = 0; i < 100; ++i) Tween::DoFloat(0.0f, 1.0f, 1.0e9f, [](float) {});
    std::vector<std::shared_ptr<Veltrane::TweenCase>> started;
    started.reserve(static_cast<size_t>(cases));
    engine.Step(kFrame);
    for (auto _ : state) {
        // Ten seconds is far longer than the single frame stepped per pass, and each case is
        // killed before that step, so these calls never fire.
        for (int i = 0; i < cases; ++i) started.push_back(Tween::DelayedCall(10.0f, [] {}));
        for (auto& c : started) c->Kill();
        // Lets go of this loop's references before the step but keeps the reserved capacity, so
        // the vector does not grow again in later passes.
        started.clear();
        engine.Step(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * cases);
    Tween::DestroyObject();
}
BENCHMARK(BM_StartAndKillCases)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The baseline: a step with the tween component present and no cases, to compare with the loaded
// frames above.
void BM_EmptyFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    StartEngine();
    engine.Step(kFrame);
    for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
