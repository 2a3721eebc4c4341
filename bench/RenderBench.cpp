// Cost of drawing one frame of the first level with SDL's software renderer at 1280x720 on one
// core (the figure is kept in bench/README.md), and of building its draw list alone.
#include <benchmark/benchmark.h>

#include <sstream>

#include "core/Registry.h"
#include "core/scene/Runner.h"
#include "game/Behaviours.h"
#include "platform/sdl/OffscreenScreen.h"

namespace {

std::unique_ptr<mx::HeadlessRun> level(std::ostream& out) {
    mx::registerAll(mx::ComponentRegistry::global());
    mx::RunOptions o;
    o.root = MX_DATA_DIR;
    o.scene = "nivel1";
    o.frames = 120;  // two seconds in: the level is under way
    o.printLog = false;
    auto run = std::make_unique<mx::HeadlessRun>(o, out, out);
    if (run->prepare() != mx::kExitOk || run->run() != mx::kExitOk) return nullptr;
    return run;
}

void BM_LevelFrameSoftware1280x720(benchmark::State& state) {
    std::ostringstream out;
    auto run = level(out);
    if (!run) {
        state.SkipWithError("the level did not load");
        return;
    }
    mx::OffscreenScreen screen(run->engine(), 1280, 720);
    screen.render();  // pictures and text are made once, then reused
    for (auto _ : state) screen.render();
}
BENCHMARK(BM_LevelFrameSoftware1280x720)->Unit(benchmark::kMillisecond);

void BM_LevelDrawList(benchmark::State& state) {
    std::ostringstream out;
    auto run = level(out);
    if (!run) {
        state.SkipWithError("the level did not load");
        return;
    }
    mx::FollowView view;
    for (auto _ : state)
        benchmark::DoNotOptimize(mx::buildDrawList(run->engine(), view.view(run->engine())));
}
BENCHMARK(BM_LevelDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
