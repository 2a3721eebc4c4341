// Cost of what damaged or oversized data can ask for: a state dump with many stored settings
// (it must grow in step with them, not with their square) and a physics step with bodies piled
// at one point (every pair touching, as on Box2D alone: no cap on bodies or contacts).
#include <benchmark/benchmark.h>

#include "core/Engine.h"
#include "core/physics/Body.h"
#include "core/physics/BoxCollider.h"
#include "core/physics/Physics.h"
#include "core/scene/StateDump.h"
#include "core/services/Settings.h"

namespace {

void BM_DumpWithSettings(benchmark::State& state) {
    mx::Engine engine;
    for (int i = 0; i < state.range(0); ++i) engine.settings().setInt("k" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(mx::formatStateDump(mx::dumpState(engine)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DumpWithSettings)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_StepWithBodiesAtOnePoint(benchmark::State& state) {
    mx::Engine engine;
    mx::SceneObject& floor = engine.createObject("suelo");
    floor.transform().setLocalPosition({0, -1, 0});
    floor.add<mx::BoxCollider>().setSize({100, 1});
    for (int i = 0; i < state.range(0); ++i) {
        mx::SceneObject& o = engine.createObject("caja");
        o.add<mx::Body>();
        o.add<mx::BoxCollider>();
    }
    for (int i = 0; i < 5; ++i) engine.frame(0.02f);  // the pile settles into its contacts
    for (auto _ : state) engine.frame(0.02f);
}
BENCHMARK(BM_StepWithBodiesAtOnePoint)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
