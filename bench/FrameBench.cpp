// Cost of one engine frame and of copying templates, for scenes of growing size.
#include <benchmark/benchmark.h>

#include "core/Behaviour.h"
#include "core/Engine.h"
#include "core/Registry.h"

namespace {

// Each benchmark builds its own engine and times whole 1/60 s frames: BM_Frame over a fixed set of
// movers, BM_Copy with one template copied and destroyed per iteration.
struct Mover : mx::Behaviour {
    float speed = 1;
    void onFrame() override { transform().translate({speed * deltaTime(), 0, 0}); }
    static void describe(mx::Describe<Mover>& d) { d.field("speed", &Mover::speed); }
};

void BM_Frame(benchmark::State& state) {
    mx::ComponentRegistry::global().add<Mover>("BenchMover");
    mx::Engine engine;
    for (int i = 0; i < state.range(0); ++i) engine.createObject("o").add<Mover>();
    // One frame outside the timing keeps first-frame work out of the measured loop.
    engine.frame(1.0f / 60);
    for (auto _ : state) engine.frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(5000);

void BM_Copy(benchmark::State& state) {
    mx::ComponentRegistry::global().add<Mover>("BenchMover");
    mx::Engine engine;
    mx::SceneObject& tmpl = engine.createTemplate("shot");
    tmpl.add<Mover>();
    for (int i = 0; i < 3; ++i) engine.createObject("part", &tmpl).add<Mover>();
    for (auto _ : state) {
        // The destroy takes effect at the frame's end, so the frame below keeps copies from piling
        // up; its cost is part of the figure.
        engine.destroy(engine.copy(tmpl));
        engine.frame(1.0f / 60);
    }
}
BENCHMARK(BM_Copy);

}  // namespace
