// Cost of what damaged or oversized data can ask for: a state dump with many stored settings
// (it must grow in step with them, not with their square), a physics step with bodies piled
// at one point (every pair touching, as on Box2D alone: no cap on bodies or contacts), an SVG
// picture made of paths at the longest allowed (in step with its size) and a frame of the arena
// at the fastest time scale (bounded by the steps a frame may run).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Engine.h"
#include "core/object/Registry.h"
#include "core/physics/Body.h"
#include "core/physics/BoxCollider.h"
#include "core/physics/Physics.h"
#include "core/scene/PictureCheck.h"
#include "core/scene/Runner.h"
#include "core/scene/StateDump.h"
#include "core/services/Settings.h"
#include "game/Behaviours.h"
#include "platform/sdl/PictureFile.h"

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

// `paths` paths of just under the longest value each, checked and decoded at 256 pixels.
void BM_SvgOfLongestPaths(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("morbelix-bench-" + std::to_string(state.range(0)) + ".svg");
    {
        std::ofstream out(file);
        out << "<svg xmlns='http://www.w3.org/2000/svg' width='90' height='90'>";
        for (int p = 0; p < state.range(0); ++p) {
            std::string d = "M0 0";
            for (int i = 0; d.size() + 16 < mx::kMaxSvgElement; ++i)
                d += " L" + std::to_string((i + p) % 90) + " " + std::to_string(i * 7 % 90);
            out << "<path d='" << d << "' stroke='#f00' fill='none'/>";
        }
        out << "</svg>";
    }
    for (auto _ : state) {
        std::string why;
        auto s = mx::readPictureFile(file.string(), 256, 256, why);
        if (!s) state.SkipWithError(why.c_str());
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(file)));
    std::filesystem::remove(file);
}
BENCHMARK(BM_SvgOfLongestPaths)->Arg(1)->Arg(4)->Arg(15)->Unit(benchmark::kMillisecond);

// One frame of the arena, a second (60 frames) after the time scale is set.
void BM_ArenaFrameAtTimeScale(benchmark::State& state) {
    mx::registerAll(mx::ComponentRegistry::global());
    std::ostringstream out;
    mx::RunOptions o;
    o.root = MX_DATA_DIR;
    o.scene = "arena";
    o.frames = 60;
    o.printLog = false;
    mx::HeadlessRun run(o, out, out);
    if (run.prepare() != mx::kExitOk) {
        state.SkipWithError("the arena does not load");
        return;
    }
    run.engine().setTimeScale(static_cast<float>(state.range(0)));
    if (run.run() != mx::kExitOk) {
        state.SkipWithError("the arena does not run");
        return;
    }
    for (auto _ : state) run.engine().frame(1.0f / mx::kRunFramesPerSecond);
}
BENCHMARK(BM_ArenaFrameAtTimeScale)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
