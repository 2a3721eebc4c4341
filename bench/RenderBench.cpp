// Cost of drawing one frame of the first level with SDL's software renderer at 1280x720 on one
// core (the figures are kept in bench/README.md), plain and with every screen effect on, and
// of building its draw list alone; and the same for the final scene with its confetti falling.
#include <benchmark/benchmark.h>

#include <sstream>

#include "core/media/PostProcessing.h"
#include "core/object/Registry.h"
#include "core/scene/Runner.h"
#include "game/Behaviours.h"
#include "platform/sdl/OffscreenScreen.h"

namespace {

std::unique_ptr<mx::HeadlessRun> level(std::ostream& out, const char* scene = "nivel1",
                                       int frames = 120) {
    mx::registerAll(mx::ComponentRegistry::global());
    mx::RunOptions o;
    o.root = MX_DATA_DIR;
    o.scene = scene;
    o.frames = frames;  // by default two seconds in: the level is under way
    o.printLog = false;
    auto run = std::make_unique<mx::HeadlessRun>(o, out, out);
    if (run->prepare() != mx::kExitOk || run->run() != mx::kExitOk) return nullptr;
    return run;
}

// The level, or null with the benchmark marked as failed.
std::unique_ptr<mx::HeadlessRun> levelFor(benchmark::State& state, std::ostream& out,
                                          const char* scene = "nivel1", int frames = 120) {
    auto run = level(out, scene, frames);
    if (!run) state.SkipWithError("the level did not load");
    return run;
}

void BM_LevelFrameSoftware1280x720(benchmark::State& state) {
    std::ostringstream out;
    auto run = levelFor(state, out);
    if (!run) return;
    mx::OffscreenScreen screen(run->engine(), 1280, 720);
    screen.render();  // pictures and text are made once, then reused
    for (auto _ : state) screen.render();
}
BENCHMARK(BM_LevelFrameSoftware1280x720)->Unit(benchmark::kMillisecond);

// The same frame under a volume with every effect on: aberration, grading, the lens's zoom and
// the vignette.
void BM_LevelFrameWithEffectsSoftware1280x720(benchmark::State& state) {
    std::ostringstream out;
    auto run = levelFor(state, out);
    if (!run) return;
    mx::SceneObject& o = run->engine().createObject("volume");
    o.add<mx::PostProcessVolume>();
    o.add<mx::ChromaticAberration>().intensity = 0.5f;
    auto& grading = o.add<mx::ColorGrading>();
    grading.temperature = 100;
    grading.tint = 100;
    o.add<mx::LensDistortion>().scale = 1.1f;
    o.add<mx::Vignette>().intensity = 0.4f;
    mx::OffscreenScreen screen(run->engine(), 1280, 720);
    screen.render();
    for (auto _ : state) screen.render();
}
BENCHMARK(BM_LevelFrameWithEffectsSoftware1280x720)->Unit(benchmark::kMillisecond);

void BM_LevelDrawList(benchmark::State& state) {
    std::ostringstream out;
    auto run = levelFor(state, out);
    if (!run) return;
    mx::FollowView view;
    for (auto _ : state)
        benchmark::DoNotOptimize(mx::buildDrawList(run->engine(), view.view(run->engine())));
}
BENCHMARK(BM_LevelDrawList)->Unit(benchmark::kMicrosecond);

// The final scene five seconds in: its first handful of confetti half way down and the steady
// fall above it, every bit turned, over the cards, the ribbon and the texts.
void BM_FinalSceneFrameSoftware1280x720(benchmark::State& state) {
    std::ostringstream out;
    auto run = levelFor(state, out, "04escenaFinal", 300);
    if (!run) return;
    mx::OffscreenScreen screen(run->engine(), 1280, 720);
    screen.render();
    for (auto _ : state) screen.render();
}
BENCHMARK(BM_FinalSceneFrameSoftware1280x720)->Unit(benchmark::kMillisecond);

void BM_FinalSceneDrawList(benchmark::State& state) {
    std::ostringstream out;
    auto run = levelFor(state, out, "04escenaFinal", 300);
    if (!run) return;
    mx::FollowView view;
    for (auto _ : state)
        benchmark::DoNotOptimize(mx::buildDrawList(run->engine(), view.view(run->engine())));
}
BENCHMARK(BM_FinalSceneDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
